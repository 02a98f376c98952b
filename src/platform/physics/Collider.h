// Shapes that notice each other and the pointer, and bodies that move them.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

namespace pemby {

/// Moves its object by a velocity, in steps that stand still during a pause. Setting the object's position is fine.
class Rigidbody : public Component {
public:
    Vec2 velocity;              ///< World units a second.
    float angularVelocity = 0;  ///< Degrees a second, counter-clockwise.
    float gravityScale = 0;     ///< 1 falls at 9.81 units a second squared.
    float mass = 1;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = true;  ///< Contacts do not turn it; `angularVelocity` still does.

    /// A force that acts for one step.
    void AddForce(Vec2 force) { AddImpulse(force * Time::kStep); }
    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A circle around its one point when it has a radius, and otherwise a polygon. Without points it is nothing.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape in its object's space, which follows the object's place, turn and scale. Two colliders meet only when at
/// least one of them has a `Rigidbody` on or above its object. The pointer finds it when it has an `EventTrigger`
/// on or above its object.
class Collider : public Component, public IHitShape {
public:
    Vec2 offset;
    /// A trigger is passed through; two that are not stop each other.
    bool isTrigger = true;

    /// Raised on both colliders after the physics step, with the other one. Switching a collider off ends its
    /// contacts; a destroyed one is never handed out.
    Event<Collider&> onEnter;
    Event<Collider&> onExit;

    /// The box around it in the world.
    Rect WorldBounds() const;
    bool Covers(Vec2 world) const override;
    /// Nothing while it is scaled flat.
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize = {1, 1}, Vec2 centre = {}) : size(boxSize) { offset = centre; }

    Vec2 size;

    Shape WorldShape() const override;
};

/// Stays a circle under an uneven scale, of which it takes the larger side.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius = 0.5f, Vec2 centre = {}) : radius(circleRadius) { offset = centre; }

    float radius;

    Shape WorldShape() const override;
};

/// Points are tested against its very outline; other colliders meet it as if its dents were filled.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> outline) : points(std::move(outline)) {}

    /// The convex outline of what is not transparent in a sprite.
    static std::vector<Vec2> OutlineOf(const Sprite& sprite);

    std::vector<Vec2> points;

    Shape WorldShape() const override;
};

namespace Physics {

/// The live colliders that cover a point of the world, front to back.
std::vector<Collider*> OverlapPointAll(Vec2 world);
/// The first of them, or null.
Collider* OverlapPoint(Vec2 world);

}  // namespace Physics
}  // namespace pemby
