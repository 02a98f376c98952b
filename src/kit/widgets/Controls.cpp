/*
 * Makes two kinds of button: a picture on a canvas, and an object of the world with a collider to
 * press.
 */
#include "kit/widgets/Controls.h"

#include "platform/input/EventTrigger.h"
#include "platform/physics/Collider.h"

namespace pemby {

Button& AddControl(GameObject& canvas, std::string_view sign, Vec2 anchor, Function onClick) {
    constexpr float kFromEdge = 72;
    // The offset points from the anchor towards the centre: inwards on both axes in a corner, on
    // one axis at the middle of an edge.
    return AddButton(canvas, std::string(sign), fmt::format("kit/controls/{}", sign),
                     {.at = (Anchor::kCentre - anchor) * 2 * kFromEdge,
                      .frame = Frame::At(anchor, {kControlSize, kControlSize}),
                      .onClick = std::move(onClick)});
}

Button& MakeTappable(GameObject& object, Vec2 size, Function onPress, Vec2 centre) {
    object.Add<BoxCollider>(size, centre);
    auto& button = object.Add<Button>();
    // This runs on the pointer event and not on the button's click, so it has to check
    // `interactable` itself.
    OnPointer(object, EventTriggerType::PointerDown, button.Bind([&button, onPress = std::move(onPress)] {
        if (button.interactable) onPress();
    }));
    return button;
}

}  // namespace pemby
