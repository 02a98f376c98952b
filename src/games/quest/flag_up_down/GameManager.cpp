/*
 * Takes a question of the flag quiz from its sound through the countdown to its outcome, and then
 * asks it again or moves on. GameStart has QuestManager play the question and passes on the start
 * of the timer as a callback. A raised flag leads to a reaction, whose sounds and next step are
 * chained by delayed calls: a miss returns to GameStart, and a right flag leads through its candy
 * to the next round. `GS` guards the chain, as flags and ticks count only in START.
 */
#include "games/quest/flag_up_down/GameManager.h"

#include "games/quest/flag_up_down/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::FlagUpDown {
namespace {

// Seconds.
constexpr float kTick = 1;
constexpr float kCheerAfter = 0.8f;
constexpr float kCandyAfter = 3;
constexpr float kTeacherCandyAfter = 2;
constexpr float kRest = 2;  ///< After a candy or a wrong sound, until a question is asked.

/// Seconds from a miss to its two sounds.
struct MissTimes {
    float wrongSound;
    float sigh;
};
// GameStart follows the wrong sound by kRest, so after a wrong flag the question is asked again in
// 1 + 2 = 3 seconds, and after a time-out in 0.2 + 2 = 2.2.
constexpr MissTimes kWrongFlag{1, 1.1f};
constexpr MissTimes kTimeOut{0.2f, 0.4f};

constexpr int kWrongClip = 6;

struct Raise {
    Reaction reaction;
    const char* animatorBool;
    Hand hand;
    bool right;
};
constexpr std::array<Raise, 4> kRaises{{
    {Reaction::Left_OK, "Left_OK", Hand::Left, true},
    {Reaction::Left_BAD, "Left_BAD", Hand::Left, false},
    {Reaction::Right_OK, "Right_OK", Hand::Right, true},
    {Reaction::Right_BAD, "Right_BAD", Hand::Right, false},
}};

}  // namespace

void GameManager::Start() {
    questionWord = Load("Question");
    anwserWord = Load("Example");
    if (isAorAN) wordSound = Load("wordSound");
    AppConfig();
}

void GameManager::AppConfig() {
    GS = GameState::READY;
    SetToolbar();
    timeCloud->SetActive(false);
    if (HasEntries(questionWord)) QuestManager::instance->SetConfig();
}

void GameManager::GameStart() {
    AnitypePlayControll(Reaction::IDLE);
    GS = GameState::CHECK;
    // The countdown waits for this callback, and until then `GS` is CHECK, so a flag raised during
    // the question is ignored.
    QuestManager::instance->QuestSound(Bind(&GameManager::StartTimer));
}

void GameManager::StartTimer() {
    GS = GameState::START;
    CheckLimitTime();
}

void GameManager::CheckLimitTime() {
    if (GS != GameState::START) return;
    timeCloud->SetActive(true);
    // The count starts at 4 and drops before it is shown: 3, 2 and 1 appear a second apart, and at
    // 0 the cloud is hidden again within the same call. The time is thus out three seconds after
    // StartTimer.
    timeCloud->Child(0).Get<Text>()->text = std::to_string(--countDown);
    if (countDown > 0) {
        AudioManager::Instance->PlayMultiAudio(countSound, 1);
        return Invoke(&GameManager::CheckLimitTime, kTick);
    }
    timeCloudvisible();
    --MyLifeCount;
    // `GS` is still START here, so an answer reported for the time-out passes the guard in
    // QuestCheckWordConfirm.
    QuestManager::instance->onFalseOrder();
}

void GameManager::timeCloudvisible() {
    timeCloud->SetActive(false);
    CancelInvoke(&GameManager::CheckLimitTime);
    countDown = kCountFrom;
}

void GameManager::QuestCheckWordConfirm(Hand _upHand, const std::string& _userAnswer, const std::string& _adminAnswer) {
    if (GS != GameState::START) return;
    GS = GameState::CHECK;
    timeCloudvisible();
    // Hand::None stands in no row of the table, so it finds nothing and becomes FAIL whatever the
    // two names are.
    const auto raise = std::ranges::find_if(kRaises, [&](const Raise& each) {
        return each.hand == _upHand && each.right == (_userAnswer == _adminAnswer);
    });
    AnitypePlayControll(raise == kRaises.end() ? Reaction::FAIL : raise->reaction);
}

void GameManager::AnitypePlayControll(Reaction _type) {
    for (const Raise& raise : kRaises) {
        // All four animator values are written each time, so the former reaction is cleared as the
        // new one is set. IDLE and FAIL clear all of them.
        _playAnimator->SetBool(raise.animatorBool, raise.reaction == _type);
        if (raise.reaction == _type) IsSoundPlay(raise.right, raise.hand);
    }
    if (_type == Reaction::IDLE) _playAnimator->Play("idle");
    if (_type == Reaction::FAIL) {
        IsSoundPlay(false, Hand::None);
        _playAnimator->Play("fail");
    }
}

void GameManager::IsSoundPlay(bool value, Hand _pos) {
    if (value) {
        _pos == Hand::Left ? QuestManager::instance->LeftSound() : QuestManager::instance->RightSound();
        Utils::Invoke(Bind(&GameManager::correctSound), kCheerAfter);
        Invoke(&GameManager::DelayCandyCall, IsTeacherMode() ? kTeacherCandyAfter : kCandyAfter);
    } else {
        const MissTimes times = _pos == Hand::None ? kTimeOut : kWrongFlag;
        Invoke(&GameManager::DelayFailCall, times.wrongSound);
        Invoke(&GameManager::aoFailSound, times.sigh);
    }
}

void GameManager::aoFailSound() {
    AudioManager::Instance->PlayEffAudio(aoSound, 1);
}

void GameManager::correctSound() {
    correctSoundEffect->PlayRandomSoundEffect();
}

void GameManager::wrongSound() {
    wrongSoundEffect->PlayFixedSoundEffect(kWrongClip);
}

void GameManager::DelayFailCall() {
    wrongSound();
    Invoke(&GameManager::GameStart, kRest);
}

void GameManager::DelayCandyCall() {
    isCandy = TopBarManager::instance->GetCandy();
    Invoke(&GameManager::NextQuestWaitFor, kRest);
}

// A teacher may step on before a right flag's candy is due. The step replaces the way on to the next question, not
// what the flag earned.
void GameManager::LeaveForNewRound() {
    // The pending call has to be looked for before AbandonRound drops it.
    if (IsInvoking(&GameManager::DelayCandyCall)) isCandy = TopBarManager::instance->GetCandy();
    AbandonRound();
}

void GameManager::PassRound(std::string_view why) {
    const auto goOn = [this](bool candiesRemain) {
        return Bind([this, candiesRemain] {
            isCandy = candiesRemain;
            Invoke(&GameManager::NextQuestWaitFor, kRest);
        });
    };
    QuestManager& quest = *QuestManager::instance;
    RoundPass::instance->Pass(quest.currentRound, IsTeacherMode(), why,
                              {.clear = quest.Bind(&QuestManager::ClearCards), .next = goOn(true), .end = goOn(false)});
}

void GameManager::NextQuestWaitFor() {
    if (MyLifeCount <= 0) return EndGame();
    QuestManager& quest = *QuestManager::instance;
    Log::Info("{},{}", quest.currentRound, quest.maxQuest);
    // Once no candy is left, a game in teacher mode takes neither branch and stays on this round,
    // while any other game ends.
    if (isCandy) {
        Log::Info("Game Continue...");
        GS = GameState::READY;
        AnitypePlayControll(Reaction::IDLE);
        quest.StepOn(*this);
    } else if (!IsTeacherMode()) {
        Log::Info("Mission Complete. Game Over...");
        EndGame();
    }
}

void GameManager::EndGame() {
    GS = GameState::GAMEOVER;
    EndingEffect::instance->ShowEffect();
}

}  // namespace pemby::FlagUpDown
