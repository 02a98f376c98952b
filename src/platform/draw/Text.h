// Text in Hangul and Latin, on a canvas or in the world.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/Drawable.h"

namespace pemby {

enum class Font {
    Child,  ///< Andika and Jua: letters as children are taught them.
    Parent  ///< NanumSquareRound, for forms and longer reading.
};

/// What happens to a text that is wider than its object's frame. A frame without a width never limits it.
enum class Overflow {
    Shrink,  ///< Keeps its lines and gets smaller until it fits the width and, if there is one, the height.
    Wrap,    ///< Breaks between words, then shrinks if the frame has a height that it would exceed.
    Spill
};

struct TextStyle {
    float fontSize = 1;  ///< The em, in the object's units: about 1 in the world and 28 on a canvas.
    Font font = Font::Child;
    bool bold = true;
    Vec2 align = Anchor::kCentre;  ///< Where it sits in the frame; x also aligns its lines.
    Overflow overflow = Overflow::Shrink;
    float outline = 0;  ///< Width as a share of the em; 0.08 is usual.
    Color outlineColor = Palette::kWhite;
    /// Reads <b>, <color=#rrggbb[aa]|name>, <size=N|N%> and <mark=#rrggbbaa>; any other "<" is plain text.
    /// A size is in the units of `fontSize`, a mark is a box over its letters (plain <mark>: an opaque one), and
    /// <lt> stands for "<".
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout;

/// A text fitted into its frame.
struct FittedText {
    std::shared_ptr<const TextLayout> layout;
    float em = 1;  ///< In the object's units: the font size, or less where it had to shrink.
};

/// `color` is that of untagged letters; its alpha fades the tagged ones and the outline too.
class Text : public Drawable {
public:
    std::string text;
    TextStyle style;

    /// What a reader sees: the text without its tags.
    std::string Plain() const;
    /// The size that it takes as laid out, in the object's units.
    Vec2 Measure() const;
    /// For a caret in a plain line: the x before the byte at `offset`, and the offset nearest to an x.
    float CaretX(size_t offset) const;
    size_t OffsetAt(float x) const;

    /// Outside text, made safe to put between tags.
    static std::string Escape(std::string_view plain);

    Rect LocalBounds() const override;
    void CopyLooksTo(GameObject& copy) const override;

    const FittedText& Fitted() const;

private:
    /// The last fitting, and what it was made from.
    struct Memo {
        std::string text;
        TextStyle style;
        Vec2 room;
        FittedText fitted;
    };
    mutable Memo memo_;
};

struct TextDef {
    Vec2 at;
    Frame frame;
    Color color = Palette::kInk;
    int order = 0;
    TextStyle style;
};

/// A child named "Text".
Text& AddText(GameObject& parent, std::string text, const TextDef& def = {});

}  // namespace pemby
