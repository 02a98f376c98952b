/*
 * Moves the runner through its jumps, mishaps and final run. CatchObject::Touch sets WAIT and
 * calls Crash or Wrong; both lead through Stumble and a delay to Retreat, whose Restart clears the
 * items, brings the runner back and sets PLAY again. JumpTypeDetector sets isQuiz ahead of time,
 * so that Jump can choose its animation. Recall breaks off whatever is under way.
 */
#include "games/catch/jump_touch/DinoController.h"

#include "games/catch/jump_touch/CatchObject.h"
#include "games/catch/jump_touch/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "platform/motion/Tween.h"

namespace pemby::JumpTouch {
namespace {

// Seconds.
constexpr float kCrashTime = 2;
constexpr float kWrongTime = 1;
constexpr float kRetreatTime = 1;
// Longer than kRetreatTime, so the runner has finished sliding away before Restart calls it back.
constexpr float kAwayTime = 2;
constexpr float kReturnTime = 1.5f;
constexpr float kGoalRunTime = 11;
constexpr float kExitDelay = 5;

constexpr float kAwayX = -11;
constexpr float kGoalX = 11;

}  // namespace

void DinoController::Start() {
    animator->Play("run");
    GameManager::inst->SetGameState(GameState::PLAY);
}

void DinoController::SetIsCorrect(bool value) {
    _isCorrect = value;
    animator->SetBool("isCorrect", value);
}

void DinoController::Jump() {
    if (GameManager::inst->gameState() != GameState::PLAY) return;
    AudioManager::Instance->PlayMultiAudio(jumpSound, 1);
    animator->Play(isQuiz ? "eat_jump" : "basic_jump");
}

void DinoController::ShowChaser(std::string_view state) const {
    if (!tirano) return;
    tirano->Object().Parent()->SetActive(true);
    tirano->Play(state);
}

void DinoController::Stumble(std::string_view state) const {
    animator->Play(state);
    ShowChaser("scary");
    AudioManager::Instance->PlayEffAudio(scarySound, 1);
}

void DinoController::Crash(GameObject& crashObject) {
    Stumble("die");
    // The hurdle is held as a Ref and tested in Retreat, because it may be gone by the time the
    // delay is over.
    Utils::Invoke(Bind([this, hurdle = Ref<GameObject>(crashObject)] { Retreat(hurdle, false); }), kCrashTime);
}

void DinoController::Wrong(GameObject& crashObject) {
    Stumble("fail");
    Utils::Invoke(Bind([this, item = Ref<GameObject>(crashObject)] { PlayBack(item); }), kWrongTime);
}

void DinoController::PlayBack(const Ref<GameObject>& crashObject) {
    Retreat(crashObject, true);
}

void DinoController::Retreat(const Ref<GameObject>& crashObject, bool seen) {
    if (tirano) tirano->Play("back");
    // After a crash the figure disappears at once; after a wrong answer it stays visible while it
    // slides away. Reappear switches it on again in both cases.
    animator->Object().SetActive(seen);
    if (run) Tweens::MoveX(Object(), kAwayX, kRetreatTime);
    StartCoroutine(Restart());
    if (crashObject) crashObject->Destroy();
}

void DinoController::Reappear(std::string_view state) const {
    animator->Object().SetActive(true);
    if (tirano) tirano->Object().Parent()->SetActive(false);
    animator->Play(state);
}

Routine DinoController::Restart() {
    GameManager& game = *GameManager::inst;
    game.DestroyItems();
    game.isQuiz = false;
    // CatchObject::ChoosePicture turns this flag over, so true here means that the first picture
    // after a mishap is drawn by chance and is not the one whose turn it is to answer.
    game.isAnswer = true;
    co_await Seconds(kAwayTime);
    Reappear(run ? "run" : "in");
    const Function play = Bind([&game] { game.SetGameState(GameState::PLAY); });
    if (run) {
        // Play resumes only once the runner is home, so nothing can be touched on the way. After a
        // crash that is 2 + 2 + 1.5 = 5.5 seconds from the touch, after a wrong answer 4.5.
        Tweens::MoveX(Object(), kHomeX, kReturnTime).OnComplete(play);
    } else {
        play();
    }
}

void DinoController::GoalIn() {
    Utils::ActiveOff(GameManager::inst->Object().AllInChildren<CatchObject>(), 0);
    animator->Play("bye");
    if (run) Tweens::MoveX(Object(), kGoalX, kGoalRunTime);
    goal->SetActive(true);
    // The delay of 5 seconds is shorter than the run of 11, so the ending begins while the runner
    // is still on its way.
    Utils::Invoke(EndingEffect::instance->Bind(&EndingEffect::DefaltCallback), kExitDelay);
    ShowChaser("disappointed");
}

void DinoController::Recall() {
    Utils::Invoke(nullptr, 0);
    // Restart and the slides must stop before the position is set, or they would move the runner
    // again afterwards. The game state is left to the caller.
    StopAllCoroutines();
    Tweens::Kill(Object());
    Object().SetX(kHomeX);
    goal->SetActive(false);
    Reappear("run");
    SetIsCorrect(false);
}

void JumpTypeDetector::OnCreate() {
    Object().Get<Collider>()->onEnter += Bind([](Collider& other) {
        const auto isQuiz = [](const GameObject* object) { return object && Contains(object->name, "Quiz"); };
        const GameObject& entering = other.Object();
        // Each object that enters overwrites the flag, so the latest one decides the next jump.
        // The name may be on the object itself or two levels up, and a missing grandparent counts
        // as no quiz item.
        GameManager::inst->dinoController->isQuiz = isQuiz(&entering) || isQuiz(entering.Parent()->Parent());
    });
}

}  // namespace pemby::JumpTouch
