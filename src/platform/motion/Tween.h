// Smooth changes over game time.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace pemby {

class Camera;
class Drawable;
class GameObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    OutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    OutElastic,
    Smooth,
    Step
};
enum class LoopType { Restart, Yoyo, Incremental };

/// How far along a change is at the time `t`, both from 0 to 1.
float Eased(Ease ease, float t);

/// A running change, to be adjusted in the frame that started it: `Tweens::MoveX(cat, 3, 1).SetDelay(0.5f)`.
/// It reads its starting value when its delay is over, first moves in the frame after it was started, goes on while
/// its target is switched off, waits during a pause and ends with its target. An empty or finished one is harmless.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(const std::shared_ptr<State>& state) : state_(state) {}

    Tween SetDelay(float seconds) const;
    /// `Ease::OutQuad` unless set; jumps and shakes are linear.
    Tween SetEase(Ease ease) const;
    /// Runs `count` times in all, or for ever with -1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on during a pause, for the controls that end it.
    Tween IgnorePause() const;
    Tween OnComplete(Function callback) const;

    bool Playing() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs its completion.
    void Complete() const;

private:
    std::weak_ptr<State> state_;
};

/// A duration of 0 without a delay sets the value at once; the completion still comes in the next frame.
namespace Tweens {

// In the world.
Tween Move(GameObject& object, Vec2 to, float seconds);
Tween MoveX(GameObject& object, float to, float seconds);
Tween MoveY(GameObject& object, float to, float seconds);
/// Moves to `to` in `jumps` arcs that are `height` high.
Tween Jump(GameObject& object, Vec2 to, float height, int jumps, float seconds);

// Within the parent; on a canvas that is the anchored position.
Tween LocalMove(GameObject& object, Vec2 to, float seconds);
Tween LocalMoveX(GameObject& object, float to, float seconds);
Tween LocalMoveY(GameObject& object, float to, float seconds);
Tween LocalJump(GameObject& object, Vec2 to, float height, int jumps, float seconds);
/// Trembles ever less, up to `strength` from its place, and ends there.
Tween Shake(GameObject& object, Vec2 strength, float seconds);

Tween Scale(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
/// To that many degrees, by the whole difference: 720 turns twice.
Tween Rotate(GameObject& object, float to, float seconds);
Tween Tilt(GameObject& object, Vec2 to, float seconds);
Tween Resize(GameObject& object, Vec2 to, float seconds);

/// The opacity of the object with all below it.
Tween Fade(GameObject& object, float to, float seconds);
/// The alpha of one picture or text.
Tween Fade(Drawable& drawable, float to, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);
Tween OrthoSize(Camera& camera, float to, float seconds);

/// Anything else: `apply` gets the values from `from` to `to` for as long as `target` exists.
Tween Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);

/// Stops the tweens of that very object or component where they are, without their completions.
void Kill(const Tracked& target);
bool IsTweening(const Tracked& target);

}  // namespace Tweens
}  // namespace pemby
