// An item of a stream: it carries a word, and moves while its game is in play.
#pragma once

#include "kit/GameState.h"
#include "kit/Word.h"
#include "kit/widgets/IMoving.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Catch {

/// Tells everything on and below `manager` to move in PLAY, and to stop in WAIT and END.
void SendMotion(GameObject& manager, GameState state);

/// The looks and the motion only. What a touch or a contact means, and when the item goes, is up to each game.
class StreamItem : public Component, public IMoving {
public:
    Ref<SpriteRenderer> wordSprite;
    Ref<Text> wordText;
    Vec2 velocity;  ///< Units a second, given to the `Rigidbody` on its object.

    /// Its picture and text are that card's.
    void UseCard(const WordCard& card);
    /// Shows the text in place of the picture, or the other way round.
    void SetLetterMode(bool letters) const;

    const Word& word() const { return _word; }

    void MoveStart() override;
    void MoveStop() override;

protected:
    /// `label` is plain text, for the letter mode.
    void Carry(Word word, std::string_view label);

private:
    Word _word;
};

}  // namespace pemby::Catch
