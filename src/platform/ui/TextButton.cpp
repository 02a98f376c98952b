/*
 * Assembles a button from a shadow, a pill and a label, stacked as children of an object that has
 * no picture of its own.
 */
#include "platform/ui/TextButton.h"

#include "platform/ui/Shapes.h"
#include "platform/ui/TabStop.h"

namespace pemby {
namespace {

constexpr float kShadowDrop = 4;
constexpr Color kShadow = Palette::kInk.WithAlpha(0.18f);

}  // namespace

Button& AddTextButton(GameObject& parent, std::string name, std::string label, const TextButtonDef& def) {
    Button& button = AddButton(parent, std::move(name), "", {.at = def.at, .frame = def.frame, .onClick = def.onClick});
    GameObject& object = button.Object();
    // Taken from the built object, not from `def`, so that a stretched frame counts with its real
    // height. A height of 64 gives 32, which makes the ends half circles.
    const float radius = object.Size().y / 2;
    AddRounded(object, "Shadow", radius, {.at = {0, -kShadowDrop}, .frame = Frame::Stretched(), .color = kShadow});
    button.image = AddRounded(object, "Pill", radius, {.frame = Frame::Stretched(), .color = def.color});
    // The label is narrower than the pill by 18 on each side: 224 of 260.
    AddText(object, std::move(label),
            {.frame = {{-2 * Form::kPadding, 0}, {0, 0}, {1, 1}},
             .color = def.textColor,
             .style = {.fontSize = def.fontSize, .font = def.font}});
    if (def.tabStop) object.Add<TabStop>();
    return button;
}

}  // namespace pemby
