/*
 * Keeps the word behind the sign and behind each window, and turns taps into speech or an answer.
 * A window's tap is judged only during PLAY, while the copy in the frame says its word in any
 * state.
 */
#include "games/choice/matching_season/Objects.h"

#include "games/choice/common/ExampleQuiz.h"
#include "games/choice/matching_season/GameManager.h"

namespace pemby::matchingSeason {

void QuizObject::SetWord(Word word) {
    _word = std::move(word);
    if (wordText) wordText->text = Text::Escape(_word.name);
}

void QuizObject::OnClick() {
    Choice::Say(_word);
}

void ImageObject::SetWord(Word word) {
    _word = std::move(word);
    if (wordSprite) wordSprite->sprite = _word.image;
}

void ImageObject::OnClick() {
    if (isCorrect) {
        Choice::Say(_word);
    } else if (GameManager::inst->gameState() == GameState::PLAY) {
        GameManager::inst->CheckWord(_word, Object());
    }
}

}  // namespace pemby::matchingSeason
