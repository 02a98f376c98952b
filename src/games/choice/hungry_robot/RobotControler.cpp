/*
 * Acts out the verdicts and carries a round to its end. The manager's events start an animation,
 * and named events from the animator call back here when it finishes or needs a sound. The end of
 * a cheer leads to the next round or the ending; the end of a spit gives play back to the child.
 */
#include "games/choice/hungry_robot/RobotControler.h"

#include "games/choice/hungry_robot/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::HungryRobot {
namespace {

// Seconds.
constexpr float kCheerToIdle = 1.5f;
constexpr float kCheerEndToNextRound = 0.7f;
constexpr float kOwnEndingTime = 4;

}  // namespace

void RobotControler::OnCreate() {
    // The manager raises `initGame` from its `Start`, so these handlers have to be bound by then.
    GameManager::initGame += Bind(&RobotControler::InitGame);
    GameManager::setGame += Bind(&RobotControler::InitGame);
    GameManager::endGame += Bind(&RobotControler::EndGame);
    GameManager::correctAnswer += Bind(&RobotControler::CorrectAnswer);
    GameManager::wrongAnswer += Bind(&RobotControler::WrongAnswer);
    robotAnimator = Object().Get<Animator>();
    robotAnimator->On("AnimationEnd", Bind(&RobotControler::AnimationEnd));
    robotAnimator->On("ChangeAnimation", Bind(&RobotControler::ChangeAnimation));
    robotAnimator->On("PlaySound", Bind(&RobotControler::PlaySound));
    robotAnimator->Play("idle");
}

void RobotControler::InitGame() {
    // `GoIdle` leaves this flag up. It is lowered here, or it would still be set when the next
    // cheer begins.
    robotAnimator->SetBool("goIdle", false);
    robotAnimator->Play("idle");
}

void RobotControler::BeginDrag() {
    Log::Info("BeginDrag");
    robotAnimator->Play("open mouth");
}

void RobotControler::CorrectAnswer() {
    TopBarManager::instance->GetCandy();
    robotAnimator->Play("cheer");
    Invoke(&RobotControler::GoIdle, kCheerToIdle);
}

// This wait adds to the manager's: the robot spits 2 + 0.5 = 2.5 seconds after eating, just before
// the box starts home at 2.6.
void RobotControler::WrongAnswer() {
    Invoke(&RobotControler::Wrong, GameManager::instance->Eater().wrongToSpit);
}

void RobotControler::AnimationEnd(const std::string& name) {
    // Goes through `Utils::Invoke` because that is what `SetGame` clears with its null call. A
    // timer of another kind would need its own cancel there.
    if (name == "cheer") Utils::Invoke(Bind(&RobotControler::NextRound), kCheerEndToNextRound);
    // `CheckAnswer` set the state to `WAIT`, and it stays so until the spit has played out.
    if (name == "spip") GameManager::instance->gameState = GameState::PLAY;
}

void RobotControler::NextRound() {
    Count& count = *GameManager::instance->count;
    count.IsMax() ? EndGame() : count.NextCount();
}

// Reached from the `endGame` event, after the last cheer, and when the last round is passed over.
// A teacher's session stops after the candy.
void RobotControler::EndGame() {
    TopBarManager::instance->GetCandy();
    if (GameManager::instance->isMatarial) return;
    if (!ending) return EndingEffect::instance->ShowEffect();
    robotAnimator->Play("exit");
    ending->SetActive(true);
    AudioManager::Instance->PlayEffAudio(superSound, 1);
    Utils::Invoke(EndingEffect::instance->Bind(&EndingEffect::DefaltCallback), kOwnEndingTime);
}

void RobotControler::PlaySound(const std::string& clipName) {
    // Pointers to members are read when the sound plays, so clips set after this object was made
    // still count. A name not in the table plays nothing.
    constexpr std::array kSounds{std::pair{"HungryMonster_eat", &GameManager::eatSound},
                                 std::pair{"HungryMonster_good", &GameManager::correctSound},
                                 std::pair{"HungryMonster_wow", &GameManager::correctSound2},
                                 std::pair{"HungryMonster_bad", &GameManager::wrongSound}};
    for (const auto& [name, sound] : kSounds) {
        if (clipName == name) AudioManager::Instance->PlayEffAudio((*GameManager::instance).*sound, 1);
    }
}

}  // namespace pemby::HungryRobot
