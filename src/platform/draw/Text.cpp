/*
 * Fits a text into its object's frame and answers questions of size and caret from that fitting.
 * Layouts measure in ems, so each is paired with the em that turns its numbers into the object's
 * units. Measuring, carets and bounds share one remembered pair.
 */
#include "platform/draw/Text.h"

#include "platform/core/Strings.h"
#include "platform/draw/TextLayout.h"

namespace pemby {
namespace {

/// A wrapped text that is too tall is wrapped anew this much smaller, at most so many times.
constexpr float kShrinkStep = 0.93f;
constexpr int kMaxShrinkSteps = 16;

FittedText Fit(const std::string& text, const TextStyle& style, Vec2 room) {
    Typesetter& typesetter = Typesetter::Current();
    const bool limited = room.x > 0 && style.fontSize > 0 && style.overflow != Overflow::Spill;
    const bool wraps = limited && style.overflow == Overflow::Wrap;
    float em = style.fontSize;
    // The wrap width is in ems: a room of 280 at an em of 28 gives 10.
    auto layout = typesetter.Set(text, style, wraps ? room.x / em : 0);
    if (!limited) return {layout, em};

    for (int step = 0; wraps && room.y > 0 && layout->Size().y * em > room.y && step < kMaxShrinkSteps; ++step) {
        // A step saves height twice, by smaller lines and by fewer. If all of them cannot be enough, only the last
        // counts.
        const float rest = std::pow(kShrinkStep, float(kMaxShrinkSteps - step));
        // At step 0, `rest` is about 0.31, so a text more than some ten times too tall goes
        // straight to the last size.
        const bool hopeless = layout->Size().y * em * rest * rest > room.y;
        em *= hopeless ? rest : kShrinkStep;
        layout = typesetter.Set(text, style, room.x / em);
        if (hopeless) break;
    }
    const Vec2 size = layout->Size();
    // Still needed after wrapping, for a word wider than the room. A width of 14 ems in 280 gives
    // an em of 20; an empty text has no width to divide by.
    if (size.x > 0) em = std::min(em, room.x / size.x);
    if (room.y > 0) em = std::min(em, room.y / size.y);
    return {layout, em};
}

}  // namespace

const FittedText& Text::Fitted() const {
    const Vec2 room = Object().Size();
    // Text and style are public and can change at any time, so every call compares them with what
    // the memo was made from.
    if (!memo_.fitted.layout || memo_.room != room || memo_.style != style || memo_.text != text) {
        memo_ = {text, style, room, Fit(text, style, room)};
    }
    return memo_.fitted;
}

std::string Text::Plain() const {
    return Markup::Parse(text, style).plain;
}

Vec2 Text::Measure() const {
    const auto& [layout, em] = Fitted();
    return layout->Size() * em;
}

float Text::CaretX(size_t offset) const {
    const auto& [layout, em] = Fitted();
    return LocalBounds().min.x + layout->CaretX(offset) * em;
}

size_t Text::OffsetAt(float x) const {
    const auto& [layout, em] = Fitted();
    return em > 0 ? layout->OffsetAt((x - LocalBounds().min.x) / em) : 0;
}

std::string Text::Escape(std::string_view plain) {
    return ReplaceAll(plain, "<", "<lt>");
}

Rect Text::LocalBounds() const {
    const Rect frame = Object().Bounds();
    const Vec2 size = Measure();
    // A text larger than its frame overhangs by its alignment: 140 wide in 100, centred, it starts
    // 20 before the left edge.
    const Vec2 corner = frame.min + (frame.Size() - size) * style.align;
    return {corner, corner + size};
}

void Text::CopyLooksTo(GameObject& copy) const {
    auto& label = AddCopyTo<Text>(copy);
    label.text = text;
    label.style = style;
}

Text& AddText(GameObject& parent, std::string text, const TextDef& def) {
    GameObject& object = parent.AddChild("Text", def.at);
    object.frame = def.frame;
    auto& label = object.Add<Text>();
    label.text = std::move(text);
    label.style = def.style;
    label.color = def.color;
    label.sortingOrder = def.order;
    return label;
}

}  // namespace pemby
