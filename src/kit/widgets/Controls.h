// What a child presses: the round controls of every screen, and things in a game's world.
#pragma once

#include "platform/ui/Button.h"

namespace pemby {

/// Canvas units across a control, its shadow included.
constexpr float kControlSize = 126;

/// A disc of the sheet "kit/controls", such as "back", in a corner or at the middle of an edge of a canvas.
Button& AddControl(GameObject& canvas, std::string_view sign, Vec2 anchor, Function onClick);

/// Lets a child press an object of the world within a box around `centre`. It squashes and sounds, and `onPress` runs
/// as the finger goes down, because a small finger rarely lifts where it landed. 1.6 units a side is the least.
Button& MakeTappable(GameObject& object, Vec2 size, Function onPress, Vec2 centre = {});

}  // namespace pemby
