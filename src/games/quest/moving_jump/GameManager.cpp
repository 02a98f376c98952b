/*
 * Loads the words, holds the game's state and judges each jump. A right answer runs through a
 * chain of callbacks: effect, the word's sound, reward, pause, and then the next round or the
 * ending. A wrong one plays its clip and, after a pause, returns to START so that the child can
 * try again. Other parts of the game read the rules and the letter comparison from here.
 */
#include "games/quest/moving_jump/GameManager.h"

#include "games/quest/moving_jump/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/motion/Tween.h"

namespace pemby::Moving_jump {
namespace {

// Seconds.
constexpr float kFadeTime = 1;
constexpr float kCandyPause = 2;
constexpr float kFailPause = 1;

constexpr int kWrongClip = 1;

}  // namespace

void GameManager::Start() {
    LoadWords("word", Rules().tiles, Rules().asksByPhonics ? "phonics" : "");
    VelmoGameState = GameState::SET;
    AppConfig();
}

void GameManager::AppConfig() {
    SetToolbar();
    // The cover's own colour at alpha 0, so that the fade changes only its opacity.
    FadeOutColor = blackScreenObj->color.WithAlpha(0);
    ShowFadeScreen(true);
    QuestManager::instance->setConfig();
}

std::string GameManager::LetterOf(const Word& word) const {
    // The picture of a letter question is always that of the first letter.
    const bool drawn = Rules().asksByPhonics && VelmoGameLetterStyle == GameLetterStyle::Default;
    // Indexed by `GameLetterSplit`: first, second, last, and the first again for MIX.
    constexpr std::array kIndexOfSplit{0, 1, -1, 0};
    const std::string letter = LetterAt(word.name, drawn ? 0 : kIndexOfSplit.at(size_t(VelmoGameLetterSplit)));
    // A name without a letter at that place stands for itself as a whole.
    return letter.empty() ? word.name : letter;
}

const Word* GameManager::PhonicsOf(const Word& word) const {
    return FindLastLetter(phonicsWord, LetterAt(word.name, 0));
}

bool GameManager::Answers(const Word& tile, const Word& question) const {
    const bool byLetter = Rules().question == Form::Letter || Rules().tile == Form::Letter;
    return byLetter ? SameLetters(LetterOf(tile), LetterOf(question)) : SameLetters(tile.name, question.name);
}

bool GameManager::IsSkipped(const Word& tile, const Word& question) const {
    // For the question "ant", "apple" is left out because it would be right as well, but "ant"
    // itself stays in the lane.
    return Rules().asksByPhonics && !SameLetters(tile.name, question.name) && SameInitial(tile.name, question.name);
}

void GameManager::GameIntro() {
    PlayerIdleAni();
    VelmoGameState = GameState::INTRO;
}

void GameManager::GameStart() {
    // The end of an earlier round's fall must not reopen this one in the middle of a jump.
    CancelInvoke(&GameManager::GameStart);
    VelmoGameState = GameState::START;
    PlayerIdleAni();
}

void GameManager::ShowFadeScreen(bool shown) const {
    backCanvas->SetActive(shown);
    blackScreenObj->Object().SetActive(shown);
}

void GameManager::alphaHideColor() {
    // Once the cover is off, there is nothing to fade.
    if (!blackScreenObj->Object().ActiveSelf()) return;
    Tweens::Tint(*blackScreenObj, FadeOutColor, kFadeTime).OnComplete(Bind([this] { ShowFadeScreen(false); }));
}

void GameManager::alphaShowColor() {
    ShowFadeScreen(true);
    Tweens::Fade(*blackScreenObj, 1, kFadeTime);
}

void GameManager::QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer) {
    // One jump is judged at a time: an answer that comes in another state is dropped.
    if (VelmoGameState != GameState::WAITTING) return;
    UserWord = userAnswer;
    QuestWord = adminAnswer;
    Log::Info("== QuestCheckWordConfirm : {}, == ,{}", UserWord.name, QuestWord.name);
    if (Answers(UserWord, QuestWord)) {
        Log::Info("== WordConfirm Success !!! ==");
        correctSoundEffect->PlayRandomSoundEffect(Bind(&GameManager::correctSound));
        // Called at once, without waiting for the effect, whose end leads to `correctSound`.
        _playerControl->NextRoundPos();
    } else {
        Log::Info("== WordConfirm Fail !!! ==");
        wrongSound();
    }
}

void GameManager::correctSound() {
    PlayerSuccessAni();
    QuestManager::instance->CheckAnswerWord(UserWord);
    AudioManager::Instance->PlayEffAudio(UserWord.audio, 1, Bind(&GameManager::SuccessPlayer));
}

void GameManager::wrongSound() {
    PlayerFailAni();
    wrongSoundEffect->PlayFixedSoundEffect(kWrongClip, Bind(&GameManager::FailPlayer));
}

void GameManager::FailPlayer() {
    Invoke(&GameManager::GameStart, kFailPause);
}

void GameManager::SuccessPlayer() {
    // In teacher mode the chain ends here, with no candy and no automatic next round.
    if (IsTeacherMode()) return;
    // Kept through the pause, because `NextRound` chooses by it: true goes on to the next round,
    // false to the ending.
    isCandy = TopBarManager::instance->GetCandy();
    Quest::MaxUtil::DelayedCall(*this, Bind(&GameManager::NextRound), kCandyPause);
}

void GameManager::NextRound() {
    PlayerIdleAni();
    if (!IsTeacherMode()) isCandy ? QuestManager::instance->MaterialNextRound() : EndingScene();
}

void GameManager::EndingScene() {
    VelmoGameState = GameState::GAMEOVER;
    // Centred on the camera's stop, since the course runs on to the right with each round.
    EndingEffect::instance->ShowEffect({QuestManager::instance->CameraStopX(), 0}, nullptr);
}

}  // namespace pemby::Moving_jump
