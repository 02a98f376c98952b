// The place in which a question or an answer shows: as a picture, as a text, or as a speaker to listen to.
#pragma once

#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/Text.h"

namespace pemby {

/// It draws no card of its own: put it on a panel, a dish, a flag or in a bubble. `picture` and `text` are children
/// that a game may also switch, fade and move by itself.
class WordCard : public Component {
public:
    Ref<SpriteRenderer> picture;
    Ref<Text> text;

    void ShowPicture(SpritePtr sprite, Color tint = {}) const;
    /// `markup` may hold tags: see `WordText`.
    void ShowText(std::string markup) const;
    void ShowSpeaker(Color tint = Palette::kViolet) const;
    void Clear() const;
};

struct WordCardDef {
    Vec2 at;
    Vec2 size{2, 2};     ///< The box that a picture or a text is fitted into.
    int order = 0;       ///< Of the picture and the text.
    float fontSize = 0;  ///< The largest that a text gets; 0 suits it to the box.
    Color ink = Palette::kInk;
    bool outlined = false;  ///< For a text that stands on scenery instead of on something pale.
};

/// An empty one.
WordCard& AddWordCard(GameObject& parent, const WordCardDef& def = {});

/// Words with one letter picked out. `index` counts from the end when it is negative; outside the word it picks none.
namespace WordText {

/// The letter between `open` and `close`.
std::string Wrapped(std::string_view word, int index, std::string_view open, std::string_view close);
inline std::string RedLetter(std::string_view word, int index) {
    return Wrapped(word, index, "<color=red>", "</color>");
}
/// `blank` in place of the letter.
std::string Blank(std::string_view word, int index, std::string_view blank = "_");

}  // namespace WordText
}  // namespace pemby
