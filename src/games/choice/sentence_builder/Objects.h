// The sentence game's word cards and its picture.
#pragma once

#include "kit/Word.h"
#include "platform/core/Event.h"
#include "platform/draw/Text.h"

namespace pemby::SentenceBuilder {

class AnswerObject : public Component {
public:
    Ref<Text> text;  ///< On an object of its own, which is off while the card is not dealt.

    /// The card has been tapped, and was right or not: for the stage to react.
    Event<bool> judged;

    const Word& word() const { return _word; }
    void SetWord(Word word);

    void OnTap();
    void Cheer();
    void Fail();
    void ShowText();

private:
    void FlyToGap() const;

    Word _word;
};

class QuizSprite : public Component {
public:
    void OnTap();
};

}  // namespace pemby::SentenceBuilder
