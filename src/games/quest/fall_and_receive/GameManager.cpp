/*
 * Judges each catch, plays the player's reactions and leads on to the next round or the ending. A
 * catch counts only in state START and sets WAITTING; the timer of the reaction reopens play
 * through aniReset. After a right answer CheckEndingComplete chooses between NextRound and the
 * ending.
 */
#include "games/quest/fall_and_receive/GameManager.h"

#include "games/quest/fall_and_receive/QuestManager.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::FallAndReceive {
namespace {

// Seconds.
constexpr float kCandyAfter = 1;
constexpr float kNextRoundAfter = 3;
constexpr float kEndingAfter = 2;
constexpr std::array<std::pair<std::string_view, float>, 3> kReactions{{{"success", 3}, {"fail", 0.9f}, {"die", 0.5f}}};

}  // namespace

void GameManager::Start() {
    questionWord = Load("Question");
    exampleWord = Load("Example");
    tempWord = Load("temp");
    GS = GameState::SET;
    AppConfig();
}

void GameManager::AppConfig() {
    Log::Info("Gmanager questionWord:{}", questionWord.size());
    SetToolbar();
    // With no questions the start ends here: the quest manager is not configured, and HasEntries
    // has reported the list.
    if (HasEntries(questionWord)) QuestManager::Instance->setConfig();
}

void GameManager::GameStart() {
    GS = GameState::START;
    Aniplay("idle");
}

void GameManager::Aniplay(std::string_view value) {
    _playerAni->Play(value);
    for (const auto& [reaction, seconds] : kReactions) {
        // The "idle" that GameStart plays has no entry in kReactions, so a reset does not set off
        // another one.
        if (reaction == value) Invoke(&GameManager::aniReset, seconds);
    }
}

void GameManager::aniReset() {
    GameStart();
}

void GameManager::QuestCheckWordConfirm(const std::string& _userAnswer, const std::string& _adminAnswer) {
    if (GS != GameState::START) return;
    GS = GameState::WAITTING;
    // After a wrong catch the state stays WAITTING until the "fail" reaction is over, 0.9 seconds
    // later.
    if (!Answers(GCG, WB, _userAnswer, _adminAnswer)) return FailSound();

    QuestManager& quest = *QuestManager::Instance;
    quest.isMake = false;
    quest.MakeRemove();
    if (GCG == GameCategory::UpperLower_LowerUpper) {
        quest.ShowLetterPair();
    } else if (GCG == GameCategory::FirstBlank_Letter) {
        // The catch only has to share the question's initial, so it may be a different word; the
        // question's own word is the one passed on.
        quest.CheckQuestFirstText(_adminAnswer);
        quest.tempAddStr(_adminAnswer);
    } else {
        quest.tempAddStr(_userAnswer);
    }
    Aniplay("success");
    // The candy follows 1 second after the catch. The next round comes 3 seconds after that, 4 in
    // all, or the ending after 2, 3 in all.
    Invoke(&GameManager::CheckEndingComplete, kCandyAfter);
}

void GameManager::FailSound() {
    Aniplay("fail");
    wrongSoundEffect->PlayRandomSoundEffect();
}

void GameManager::CheckEndingComplete() {
    // In teacher mode the test stops at its left side, so no candy is asked for and the ending is
    // not reached from here.
    if (IsTeacherMode() || TopBarManager::instance->GetCandy()) {
        Aniplay("success");
        DelayedCall(kNextRoundAfter, Bind(&GameManager::NextRound));
    } else {
        DelayedCall(kEndingAfter, Bind(&GameManager::EndingEffectShow));
    }
}

void GameManager::PassRound(std::string_view why) {
    QuestManager& quest = *QuestManager::Instance;
    // Both ways on use the single DelayedCall slot, with the same waits as after a right answer: 3
    // seconds to the next round, 2 to the ending.
    RoundPass::instance->Pass(
        quest.currentRound, IsTeacherMode(), why,
        {.clear = quest.Bind(&QuestManager::ClearQuestion),
         .next = Bind([this] { DelayedCall(kNextRoundAfter, Bind(&GameManager::NextRound)); }),
         .end = Bind([this] { DelayedCall(kEndingAfter, Bind(&GameManager::EndingEffectShow)); })});
}

void GameManager::NextRound() {
    QuestManager::Instance->StepOn(*this);
}

}  // namespace pemby::FallAndReceive
