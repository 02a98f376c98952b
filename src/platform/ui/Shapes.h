// The rounded shapes, colours and lettering that controls are made of. Sizes are canvas units.
#pragma once

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"

namespace pemby {

namespace Form {
constexpr Color kLine = Color::Hex(0xd5cef0);    ///< Outlines and empty tracks.
constexpr Color kHint = Color::Hex(0x857ca3);    ///< Placeholders.
constexpr Color kChosen = Color::Hex(0xd6ecfd);  ///< Behind selected text and the chosen row.
constexpr float kRadius = 14;
constexpr float kPadding = 18;  ///< Between the side of a box and its text.
constexpr Vec2 kBoxSize{420, 60};
constexpr float kFontSize = 26;

/// One line from the left, shown as it stands.
constexpr TextStyle Lettering(float fontSize, Overflow overflow = Overflow::Shrink) {
    return {
        .fontSize = fontSize, .font = Font::Parent, .align = Anchor::kLeft, .overflow = overflow, .richText = false};
}
}  // namespace Form

/// A child that fills its frame with a rounded rectangle. A radius of half the height makes a pill.
Image& AddRounded(GameObject& parent, std::string name, float radius, ImageDef def = {});

/// A white box with a thin outline, which takes the pointer.
GameObject& AddFormBox(GameObject& parent, std::string name, Vec2 at, const Frame& frame);

/// A line around `control`, switched off until the control has the keys.
GameObject& AddFocusRing(GameObject& control, float gap);

/// A child without looks that has a frame.
GameObject& AddFrame(GameObject& parent, std::string name, const Frame& frame, Vec2 at = {});

}  // namespace pemby
