/*
 * Starts and stops the items of a stream, and puts a word on their card. `UseCard` must come
 * before `Carry` and `SetLetterMode`, which write through the references it sets.
 */
#include "games/catch/common/StreamItem.h"

#include "platform/physics/Collider.h"

namespace pemby::Catch {

void SendMotion(GameObject& manager, GameState state) {
    if (state == GameState::PLAY) manager.Broadcast(&IMoving::MoveStart);
    // Any other state sends nothing, so items keep the motion they have.
    if (state == GameState::WAIT || state == GameState::END) manager.Broadcast(&IMoving::MoveStop);
}

void StreamItem::UseCard(const WordCard& card) {
    wordSprite = card.picture;
    wordText = card.text;
    SetLetterMode(false);
}

void StreamItem::SetLetterMode(bool letters) const {
    wordSprite->Object().SetActive(!letters);
    wordText->Object().SetActive(letters);
}

void StreamItem::Carry(Word word, std::string_view label) {
    _word = std::move(word);
    wordSprite->sprite = _word.image;
    // Escaped, so that a label's characters are not read as tags.
    wordText->text = Text::Escape(label);
}

void StreamItem::MoveStart() {
    Object().GetOrAdd<Rigidbody>().velocity = velocity;
}

void StreamItem::MoveStop() {
    Object().GetOrAdd<Rigidbody>().velocity = {};
}

}  // namespace pemby::Catch
