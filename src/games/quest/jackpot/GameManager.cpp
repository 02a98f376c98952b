/*
 * Leads a round of the slot machine through its states. A pull of the lever sets up the round and,
 * once the lever's sound calls back, has the QuestManager spin the reels; the spin ends in
 * GameStart, which opens the letters for taps. QuestCheckWordConfirm judges a letter: a wrong one
 * reopens the round, a right one leads through CheckEndingComplete to the next pull or the ending.
 * GS and isDoubleClick together decide whether a pull counts.
 */
#include "games/quest/jackpot/GameManager.h"

#include "games/quest/jackpot/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::_Game_Jackpot_Jackpot {
namespace {

// Seconds.
constexpr float kFadeAfter = 1;
constexpr float kLeverAfter = 0.5f;
constexpr float kCandyAfter = 2;
constexpr float kEndingAfter = 2;
constexpr float kRetryAfter = 0.5f;

constexpr float kLeverVolume = 0.5f;
constexpr float kSpinningLightSpeed = 1.5f;

}  // namespace

void GameManager::Start() {
    questionWord = Load("word");
    // A single letter cannot be cut into parts.
    std::erase_if(questionWord, [](const Word& word) { return Letters(word.name).size() < 2; });
    GS = GameState::SET;
    AppConfig();
}

void GameManager::AppConfig() {
    SetToolbar();
    if (!HasEntries(questionWord)) return;
    Log::Info("questionWord:{}", questionWord.size());
    QuestManager::Instance->setConfig();
}

void GameManager::GameIntro() {
    Log::Info("인트로시작..");
    GS = GameState::INTRO;
    alphaColor();
}

void GameManager::alphaColor() {
    FadeOutBlackScreen(kFadeAfter, Bind([this] { GS = GameState::SET; }));
}

void GameManager::OnGoBtnDown() {
    if (!TakesPull()) return;
    GS = GameState::MIX;
    // The first pull sets up the round that is already current; only later ones step on.
    std::exchange(isFirst, false) ? QuestManager::Instance->SetRound() : NextRound();
    // Set only after the round is set up: OnRoundSetUp, which SetRound calls, would otherwise take
    // this pull for a running spin and queue a second start. It also puts GS back to SET, so from
    // here on this flag is what blocks another pull.
    isDoubleClick = true;
    DelayedCall(kLeverAfter, Bind(&GameManager::BeforeNextRollset));
}

// Left to run, the old round's steps would open this one on a reel that has never spun, and may lack its letter.
void GameManager::OnRoundSetUp() {
    GS = GameState::SET;
    CancelInvoke();
    if (!isDoubleClick) return;
    Utils::Invoke(nullptr, 0);
    DelayedCall(kLeverAfter, Bind(&GameManager::BeforeNextRollset));
}

void GameManager::NextRound() {
    QuestManager::Instance->StepOn(*this);
}

void GameManager::BeforeNextRollset() {
    AudioManager::Instance->PlayEffAudio(btnEffect, kLeverVolume, Bind(&GameManager::rouletteStart));
    animatorPlay("play");
}

void GameManager::rouletteStart() {
    QuestManager::Instance->RollControllStart();
}

void GameManager::animatorPlay(std::string_view comand) {
    // Any word other than "play" brings the lights back to speed 1 and leaves the lever alone.
    const bool spinning = comand == "play";
    if (spinning) _playAnimator->Play("push");
    _lightAnimator->Play("light");
    _lightAnimator->speed = spinning ? kSpinningLightSpeed : 1;
    showman->Play(spinning ? "dance" : "question");
}

void GameManager::GameStart() {
    isDoubleClick = false;
    Log::Info("게임시작..");
    GS = GameState::START;
    animatorPlay("stop");
    QuestManager::Instance->onQuestDown();
}

void GameManager::QuestCheckWordConfirm(const std::string& userAnswer, const std::string& adminAnswer) {
    if (GS != GameState::START) return;
    // Turns further taps away while this one is dealt with. After a wrong letter, ResetStage opens
    // the same round again 0.5 seconds later.
    GS = GameState::WAITTING;
    if (userAnswer == adminAnswer) {
        showman->Play("cheer");
        QuestManager::Instance->onAnswerWordRollZeroTurn();
        QuestManager::Instance->SoundPlay();
        Invoke(&GameManager::CheckEndingComplete, kCandyAfter);
    } else {
        showman->Play("droop");
        wrongSoundEffect->PlayRandomSoundEffect();
        DelayedCall(kRetryAfter, Bind(&GameManager::ResetStage));
    }
}

void GameManager::CheckEndingComplete() {
    correctSoundEffect->PlayRandomSoundEffect();
    if (IsTeacherMode()) {
        GS = QuestManager::Instance->_countManager->IsMax() ? GameState::GAMEOVER : GameState::SET;
    } else if (TopBarManager::instance->GetCandy()) {
        GS = GameState::SET;
    } else {
        // GS stays at WAITTING, which keeps lever and letters closed until the ending, due 2 + 2 =
        // 4 seconds after the right letter.
        DelayedCall(kEndingAfter, Bind(&GameManager::EndingEffectShow));
    }
}

}  // namespace pemby::_Game_Jackpot_Jackpot
