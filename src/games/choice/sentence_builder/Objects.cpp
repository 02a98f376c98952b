/*
 * Judges a tapped word card and brings the right word into the gap. A right card moves the round
 * from PLAY to WAIT, says its word and fills the gap in the way the theme rules choose, then hands
 * over to GameManager::ShowText for the whole sentence. A wrong card leaves the round in PLAY, so
 * another can be tried.
 */
#include "games/choice/sentence_builder/Objects.h"

#include "games/choice/common/ExampleQuiz.h"
#include "games/choice/sentence_builder/GameManager.h"
#include "kit/Letters.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::SentenceBuilder {
namespace {

/// Seconds in which the word gets into its gap.
constexpr float kFillTime = 0.5f;

void FadeIn(GameObject& target) {
    Text& hidden = *target.Get<Text>();
    // White before it is switched on, so that the word does not flash up in ink before the tint.
    hidden.color = Palette::kWhite;
    target.SetActive(true);
    Tweens::Tint(hidden, Palette::kInk, kFillTime);
}

}  // namespace

void AnswerObject::SetWord(Word word) {
    _word = std::move(word);
    text->text = Text::Escape(_word.name);
}

void AnswerObject::OnTap() {
    // Until it is dealt, a card still holds its word of the round before.
    if (!text->Object().ActiveSelf()) return;
    const GameManager& game = *GameManager::inst;
    if (game.gameState() == GameState::PLAY) {
        Log::Info("{} touched !!", Object().name);
        game.CheckAnswer(_word) ? Cheer() : Fail();
    } else if (const Word* listed = FindLetter(game._wordInfo, _word.name);
               listed && game.gameState() == GameState::WAIT) {
        Log::Info("QuizBox Click {}", listed->audio ? listed->audio->name : "");
        Choice::Say(*listed);
    }
}

void AnswerObject::Cheer() {
    GameManager& game = *GameManager::inst;
    // Set before anything is played, so that a second tap is no longer judged.
    game.SetGameState(GameState::WAIT);
    judged.Raise(true);
    game.isMaterial ? game.correctSound->PlayRandomSoundEffect(Bind(&AnswerObject::ShowText)) : ShowText();
}

void AnswerObject::Fail() {
    judged.Raise(false);
    Choice::Say(_word, Bind([] { GameManager::inst->incorrectSound->PlayRandomSoundEffect(); }));
}

void AnswerObject::ShowText() {
    const GameManager& game = *GameManager::inst;
    // In teacher mode this runs after a sound, and SetGame may have put a new round into PLAY
    // meanwhile; the old card must not fill its gap.
    if (game.gameState() != GameState::WAIT) return;
    const Filling filling = game.Rules().filling;
    const Function onceSaid = Bind([this, filling] {
        if (filling == Filling::FlyOnceSaid) FlyToGap();
        GameManager::inst->ShowText();
    });
    Choice::Say(_word, onceSaid);
    if (filling == Filling::FlyAtOnce) FlyToGap();
    if (filling == Filling::FadeIn) FadeIn(game.Target());
}

void AnswerObject::FlyToGap() const {
    Tweens::Move(Object(), GameManager::inst->TargetPos(), kFillTime);
    // A theme with white cards needs the change to ink within the sentence; Reset does not undo
    // it, but MakeObject sets the colour again for each card it deals.
    text->color = Palette::kInk;
}

void QuizSprite::OnTap() {
    Choice::Say(GameManager::inst->RoundWord());
}

}  // namespace pemby::SentenceBuilder
