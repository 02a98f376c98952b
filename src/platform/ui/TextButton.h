// A coloured pill with a label.
#pragma once

#include "platform/draw/Text.h"
#include "platform/ui/Button.h"

namespace pemby {

struct TextButtonDef {
    Vec2 at;
    Frame frame{{260, 64}};  ///< For a parent; a child's needs a height of 114.
    Color color = Palette::kCoral;
    Color textColor = Palette::kWhite;
    float fontSize = 28;
    Font font = Font::Parent;
    bool tabStop = false;  ///< Whether Tab and Enter reach it.
    Function onClick;
};

/// Its `image` is the pill and its child "Text" the label.
Button& AddTextButton(GameObject& parent, std::string name, std::string label, const TextButtonDef& def = {});

}  // namespace pemby
