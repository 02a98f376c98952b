/*
 * Builds tweens for objects, drawables and cameras and hands them to the current Tweener. Most go
 * through Change, which pairs a way to read a value with a way to write it; Hop and Shake compute
 * paths of their own. What is handed over is a function that notes the starting value and returns
 * another, which sets the value for a given progress. The target given along with it is what Kill
 * and IsTweening look tweens up by.
 */
#include "platform/motion/Tween.h"

#include "platform/draw/Camera.h"
#include "platform/draw/Drawable.h"
#include "platform/motion/Tweener.h"

namespace pemby::Tweens {
namespace {

/// Unlike `Lerp` it overshoots. It is exact at both ends.
template <class T>
T Mix(T from, T to, float progress) {
    // The sum can miss the end by rounding: from 100000000 to 1 it would give 0 in floats.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Of a value that `get` reads and `set` writes.
template <class T, class Get, class Set>
Tween Change(const Tracked& target, T to, float seconds, Get get, Set set) {
    // The starting value is read when the outer function is called, not when the tween is made, so
    // changes in between are taken into account.
    return Tweener::Current().Start(
        target, seconds, [=] { return [=, from = T(get())](float progress) { set(Mix(from, to, progress)); }; });
}

/// Of a member of `target`.
template <class T>
Tween ChangeField(const Tracked& target, T& field, T to, float seconds) {
    // Keeps a reference to the field, which therefore has to live as long as the target.
    return Change(
        target, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

template <class Get, class Set>
Tween Hop(GameObject& object, Vec2 to, float height, int jumps, float seconds, Get get, Set set) {
    const auto begin = [=] {
        return [=, from = Vec2(get())](float progress) {
            // Zero or fewer jumps still make one.
            const float arcs = progress * float(std::max(jumps, 1));
            // How far the present hop has come. The parabola below is 0 at both ends and reaches
            // the height at 0.5: with 2 jumps, a progress of 0.25 is the top of the first, and 0.5
            // is on the ground between them.
            const float share = arcs - std::floor(arcs);
            set(Mix(from, to, progress) + Vec2{0, 4 * height * share * (1 - share)});
        };
    };
    // Linear, so that all hops take equally long.
    return Tweener::Current().Start(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(GameObject& object, Vec2 to, float seconds) {
    // The lambdas refer to the object itself, not to this function's parameter, so they can be
    // called after it has returned.
    return Change(
        object, to, seconds, [&] { return object.Position(); }, [&](Vec2 at) { object.SetPosition(at); });
}

Tween MoveX(GameObject& object, float to, float seconds) {
    return Change(
        object, to, seconds, [&] { return object.Position().x; }, [&](float x) { object.SetX(x); });
}

Tween MoveY(GameObject& object, float to, float seconds) {
    return Change(
        object, to, seconds, [&] { return object.Position().y; }, [&](float y) { object.SetY(y); });
}

Tween Jump(GameObject& object, Vec2 to, float height, int jumps, float seconds) {
    return Hop(
        object, to, height, jumps, seconds, [&] { return object.Position(); },
        [&](Vec2 at) { object.SetPosition(at); });
}

Tween LocalMove(GameObject& object, Vec2 to, float seconds) {
    return ChangeField(object, object.localPosition, to, seconds);
}

// Writes x alone, so a tween of y can run beside it. LocalMove writes both and would overrule that
// one.
Tween LocalMoveX(GameObject& object, float to, float seconds) {
    return ChangeField(object, object.localPosition.x, to, seconds);
}

Tween LocalMoveY(GameObject& object, float to, float seconds) {
    return ChangeField(object, object.localPosition.y, to, seconds);
}

Tween LocalJump(GameObject& object, Vec2 to, float height, int jumps, float seconds) {
    return Hop(
        object, to, height, jumps, seconds, [&] { return object.localPosition; },
        [&](Vec2 at) { object.localPosition = at; });
}

Tween Shake(GameObject& object, Vec2 strength, float seconds) {
    // Swings a second. The two differ, so that the path does not look like a line.
    constexpr Vec2 kRate{9, 7};
    // The object is captured by reference, since the plain default would copy it.
    const auto begin = [=, &object] {
        return [=, &object, home = object.localPosition, last = object.localPosition](float progress) mutable {
            // Whatever else has moved it meanwhile, another shake too, has moved its home.
            home += object.localPosition - last;
            // Seconds times progress is the time passed, so the rate holds for any duration: 0.5
            // seconds make 4.5 swings across.
            const Vec2 phase = kRate * (2 * kPi * seconds * progress);
            // The swing shrinks to nothing, so the object ends at its home without a last
            // correction.
            last = home + strength * Vec2{std::sin(phase.x), std::sin(phase.y)} * (1 - progress);
            object.localPosition = last;
        };
    };
    return Tweener::Current().Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Scale(GameObject& object, Vec2 to, float seconds) {
    return ChangeField(object, object.localScale, to, seconds);
}

// Sets both axes to the same value, so a positive one also undoes the mirroring of a rig made with
// flipX.
Tween Scale(GameObject& object, float to, float seconds) {
    return Scale(object, {to, to}, seconds);
}

// Goes through the plain numbers, not the shorter way round: from 350 to 10 it turns back by 340
// degrees.
Tween Rotate(GameObject& object, float to, float seconds) {
    return ChangeField(object, object.rotation, to, seconds);
}

Tween Tilt(GameObject& object, Vec2 to, float seconds) {
    return ChangeField(object, object.tilt, to, seconds);
}

Tween Resize(GameObject& object, Vec2 to, float seconds) {
    return ChangeField(object, object.frame.size, to, seconds);
}

Tween Fade(GameObject& object, float to, float seconds) {
    return ChangeField(object, object.opacity, to, seconds);
}

Tween Fade(Drawable& drawable, float to, float seconds) {
    return ChangeField(drawable, drawable.color.a, to, seconds);
}

// Covers the alpha as well, so it competes with a Fade of the same drawable.
Tween Tint(Drawable& drawable, Color to, float seconds) {
    return ChangeField(drawable, drawable.color, to, seconds);
}

Tween OrthoSize(Camera& camera, float to, float seconds) {
    return ChangeField(camera, camera.orthographicSize, to, seconds);
}

// Begins at the given value, whatever the target has at the time. The target only says whose tween
// it is.
Tween Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Change(
        target, to, seconds, [from] { return from; }, std::move(apply));
}

void Kill(const Tracked& target) {
    for (const Tween& tween : Tweener::Current().Of(target)) tween.Kill();
}

bool IsTweening(const Tracked& target) {
    return !Tweener::Current().Of(target).empty();
}

}  // namespace pemby::Tweens
