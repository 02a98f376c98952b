/*
 * Judges the picks of a quiz round and leads from the verdict to the next round.
 * QuestCheckWordConfirm keeps the pick's position and branches; a right pick runs through a chain
 * of callbacks, from effect to spoken word to candy to a delayed NextRound. PassRound reaches
 * NextRound too, by way of RoundPass. positionIndex and isCandy carry state between these steps:
 * the first picks the box to animate, the second decides between another round and the ending.
 */
#include "games/quest/olympic/GameManager.h"

#include "games/quest/olympic/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Strings.h"

namespace pemby::Olympic {
namespace {

/// Seconds from a candy to the next round.
constexpr float kCandyPause = 1.5f;

}  // namespace

void GameManager::Start() {
    StartUp(*QuestManager::instance, Rules().examples, Rules().asksByLetter ? "phonics" : "");
}

void GameManager::GameReady() {
    VelmoGameState = GameState::READY;
    SetAnimation("idle", "dish idle");
}

void GameManager::GameStart() {
    SetAnimation("question", "dish idle");
    VelmoGameState = GameState::START;
    QuestManager::instance->OnQuestDown();
}

std::string GameManager::AcceptedName(const Word& question) const {
    return Rules().answersByLetter ? LetterAt(question.name, 0) : question.name;
}

bool GameManager::Accepts(std::string_view name, const Word& question) const {
    // Letters are compared by SameLetters, while whole names have to match exactly.
    return Rules().answersByLetter ? SameLetters(name, AcceptedName(question)) : name == AcceptedName(question);
}

void GameManager::QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer, int position) {
    if (!TakePick(userAnswer, adminAnswer)) return;
    // Set before the verdict, since SetAnimation and both example calls read it.
    positionIndex = position;
    Accepts(UserWord.name, QuestWord) ? correctSound() : wrongSound();
}

void GameManager::correctSound() {
    SetAnimation("success", "success open");
    QuestManager::instance->ShowExample(positionIndex);
    correctSoundEffect->PlayRandomSoundEffect(Bind(&GameManager::SayPickedWord));
}

void GameManager::SayPickedWord() {
    AudioManager::Instance->PlayEffAudio(UserWord.audio, 1, Bind(&GameManager::SuccessPlayer));
}

void GameManager::wrongSound() {
    SetAnimation("fail", "fail open");
    QuestManager::instance->ShowHintExample(positionIndex);
    wrongSoundEffect->PlayRandomSoundEffect(Bind(&GameManager::FailGameContiune));
}

void GameManager::SuccessPlayer() {
    // In teacher mode the chain ends here: no candy is taken and no round follows by itself.
    if (IsTeacherMode()) return;
    isCandy = TopBarManager::instance->GetCandy();
    Quest::MaxUtil::DelayedCall(*this, Bind(&GameManager::NextRound), kCandyPause);
}

void GameManager::PassRound(std::string_view why, Function clear) {
    // Calling goOn only builds the callback. isCandy changes when that callback runs, not while
    // the arguments are put together.
    const auto goOn = [this](bool candiesRemain) {
        return Bind([this, candiesRemain] {
            isCandy = candiesRemain;
            Quest::MaxUtil::DelayedCall(*this, Bind(&GameManager::NextRound), kCandyPause);
        });
    };
    // The round goes in counted from 0: a count of 1 is passed as 0.
    RoundPass::instance->Pass(QuestManager::instance->_countManager->count() - 1, IsTeacherMode(), why,
                              {.clear = std::move(clear), .next = goOn(true), .end = goOn(false)});
}

void GameManager::NextRound() {
    // positionIndex still names the last pick, so it is that box which returns to idle.
    SetAnimation("question", "dish idle");
    isCandy ? QuestManager::instance->_countManager->NextCount() : EndingScene();
}

void GameManager::EndingScene() {
    characterPlayer->Play("ending");
    EndingEffect::instance->ShowEffect();
}

void GameManager::SetAnimation(std::string_view chaClip, std::string_view etcClip) {
    characterPlayer->Play(chaClip);
    // A lid that has flown off must be back at once, not glide home.
    Animator& box = *etcPlayer.at(size_t(positionIndex));
    box.Rebind();
    box.Play(etcClip);
}

}  // namespace pemby::Olympic
