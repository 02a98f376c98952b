// The matching game's shown word and its picture windows.
#pragma once

#include "kit/Word.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/Text.h"

namespace pemby::matchingSeason {

class QuizObject : public Component {
public:
    Ref<Text> wordText;

    const Word& word() const { return _word; }
    void SetWord(Word word);
    void OnClick();

private:
    Word _word;
};

class ImageObject : public Component {
public:
    Ref<SpriteRenderer> wordSprite;
    bool isCorrect = false;  ///< Only on the copy that flies into the frame.

    const Word& word() const { return _word; }
    void SetWord(Word word);
    void OnClick();

private:
    Word _word;
};

}  // namespace pemby::matchingSeason
