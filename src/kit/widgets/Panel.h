// The rounded cards that words, questions and messages stand on.
#pragma once

#include "platform/draw/Image.h"

namespace pemby {

struct PanelDef {
    Vec2 at;
    Vec2 size;  ///< In the parent's units, in the world or on a canvas.
    Color rim = Palette::kSun;
    Color fill = Palette::kCard;
    int order = 0;
    float roundness = 1;  ///< Scales the corners and the rim.
};

/// A card with a rim and a soft shadow. It is a sorting group: what is added to it lies on top of it.
GameObject& AddPanel(GameObject& parent, std::string name, const PanelDef& def);

/// A panel with a tail at the bottom of the side on which the speaker stands.
enum class Side { Left, Right };
GameObject& AddSpeechBubble(GameObject& parent, std::string name, const PanelDef& def, Side speaker = Side::Left);

/// How many of `parent`'s units make the length that one world unit has: 1 in the world, 72 on a canvas.
float UnitOf(const GameObject& parent);

}  // namespace pemby
