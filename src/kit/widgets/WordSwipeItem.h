// A card that shows a word's picture and its name.
#pragma once

#include "kit/Word.h"
#include "platform/draw/Image.h"
#include "platform/draw/Text.h"

namespace pemby {

class WordSwipeItem : public Component {
public:
    WordSwipeItem(Image& picture, Text& label) : image(picture), text(label) {}

    Ref<Image> image;
    Ref<Text> text;
    float start = 0;    ///< The picture's alpha when a fade-in begins,
    float end = 1;      ///< and when it is over.
    float aniTime = 1;  ///< Seconds that it takes.

    void SetWord(const Word& word);
    /// Fades the picture in and leaves the name out.
    void SetWordFadeIn(const Word& word);
    void SetWordViewName(std::string str);
};

}  // namespace pemby
