// Backdrops, and the gentle motion that keeps a place alive.
#pragma once

#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace pemby {

/// The drawing order of backdrops. Everything else in the world lies between this and `CanvasOrder::kScreen`.
constexpr int kBackdropOrder = -900;

/// Keeps its picture over the whole view: it follows the camera, and grows on a screen that it would not cover.
class Backdrop : public Component {
public:
    /// When false it stays where it is, and only grows.
    bool followsCamera = true;

protected:
    void LateUpdate() override;

private:
    std::optional<float> designScale_;
};

/// In the world or on a canvas, where it lies behind the children that are added after it.
SpriteRenderer& AddBackdrop(GameObject& parent, std::string_view picture);

struct SwayDef {
    Vec2 move;         ///< How far it goes to each side of its place.
    float turn = 0;    ///< Degrees to each side.
    float swell = 0;   ///< The share by which it grows and shrinks.
    float period = 4;  ///< Seconds.
    float phase = 0;   ///< From 0 to 1, to keep neighbours out of step.
};

/// Rocks an object for ever around the place, turn and scale that it has now. Give it one that nothing else moves.
void Sway(GameObject& object, const SwayDef& def);
/// Turns an object for ever; negative is clockwise.
void Spin(GameObject& object, float degreesPerSecond);
/// Carries an object sideways for ever, in its parent's units a second, and round again beyond `reach` to either side.
void Drift(GameObject& object, float speed, float reach = 14);

}  // namespace pemby
