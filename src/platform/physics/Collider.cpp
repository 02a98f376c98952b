/*
 * Turns the local geometry of colliders into world shapes and answers whether a point lies in
 * them. Bounds, hit tests and the physics step ask WorldShape afresh, so a changed size or
 * transform counts at the next call. Enabling a body or collider hands the simulation a plain
 * pointer to it, which disabling must take back.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Hull.h"
#include "platform/physics/Simulation.h"

namespace pemby {
namespace {

Shape PolygonInWorld(const Collider& collider, std::vector<Vec2> points) {
    const Affine toWorld = collider.Object().WorldMatrix();
    // A matrix without area, as from a scale of 0 on one axis, gives an empty shape, which covers
    // no point.
    if (toWorld.Determinant() == 0) return {};
    // The offset is added before the matrix, so it turns and scales with the object.
    for (Vec2& point : points) point = toWorld.Point(point + collider.offset);
    return {std::move(points)};
}

}  // namespace

void Rigidbody::OnEnable() {
    Simulation::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    Simulation::Current().Remove(*this);
}

void Collider::OnEnable() {
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*this);
}

Rect Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    // An empty shape has radius 0 and so gives a box without size at the object's position.
    const Vec2 first = shape.points.empty() ? Object().Position() : shape.points.front();
    Rect bounds = Rect::Around(first, Vec2{shape.radius, shape.radius} * 2);
    for (const Vec2 point : shape.points) {
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    }
    return bounds;
}

bool Collider::Covers(Vec2 world) const {
    const Shape shape = WorldShape();
    // CircleCollider gives a positive radius only along with its centre, so front() has a point to
    // read.
    if (shape.radius > 0) return Distance(world, shape.points.front()) <= shape.radius;
    // A ray to the right leaves a polygon once more than it enters it.
    bool inside = false;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 a = shape.points[i];
        const Vec2 b = shape.points[(i + 1) % shape.points.size()];
        // One end must lie above the point's height and the other not, so a corner through which
        // the outline passes counts once. Level edges drop out too, which keeps the division below
        // from dividing by zero.
        if ((a.y > world.y) == (b.y > world.y)) continue;
        if (world.x < a.x + (b.x - a.x) * (world.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

Shape BoxCollider::WorldShape() const {
    const Vec2 half = size / 2;
    return PolygonInWorld(*this, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Shape CircleCollider::WorldShape() const {
    const Affine toWorld = Object().WorldMatrix();
    if (toWorld.Determinant() == 0 || radius <= 0) return {};
    // Scaled by 2 and 3, a radius of 0.5 becomes 1.5.
    return {{toWorld.Point(offset)}, radius * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length())};
}

Shape PolygonCollider::WorldShape() const {
    return PolygonInWorld(*this, points);
}

std::vector<Vec2> PolygonCollider::OutlineOf(const Sprite& sprite) {
    constexpr int kFaintestAlpha = 32;  // Leaves out soft shadows.
    constexpr size_t kMostCorners = 20;
    const Bitmap bitmap = Sprites::ReadPixels(sprite);
    std::vector<Vec2> corners;  // In pixels from the bottom left.
    for (int row = 0; row < bitmap.height; ++row) {
        const auto clear = [&](int x) {
            return bitmap.pixels[size_t(row * bitmap.width + x) * 4 + 3] < kFaintestAlpha;
        };
        int left = 0;
        int right = bitmap.width;
        while (left < right && clear(left)) ++left;
        while (left < right && clear(right - 1)) --right;
        if (left == right) continue;
        const auto top = float(bitmap.height - row);
        // These are the outer edges of the row's span, not pixel centres: row 0 of a bitmap 10
        // high gives corners at heights 10 and 9.
        for (const int x : {left, right}) corners.insert(corners.end(), {{float(x), top}, {float(x), top - 1}});
    }
    std::vector<Vec2> outline = ConvexHull(std::move(corners));
    Simplify(outline, kMostCorners);
    for (Vec2& point : outline) {
        point =
            sprite.Bounds().min + sprite.Size() * Vec2{point.x / float(bitmap.width), point.y / float(bitmap.height)};
    }
    return outline;
}

namespace Physics {

std::vector<Collider*> OverlapPointAll(Vec2 world) {
    std::vector<Collider*> found;
    for (const Placed& placed : DrawingOrder()) {
        auto* collider = placed.drawable ? nullptr : dynamic_cast<Collider*>(placed.component);
        if (collider && collider->Covers(world)) found.push_back(collider);
    }
    // The drawing order runs from back to front, and OverlapPoint takes the first entry as the
    // front one.
    std::ranges::reverse(found);
    return found;
}

Collider* OverlapPoint(Vec2 world) {
    const std::vector<Collider*> all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Physics
}  // namespace pemby
