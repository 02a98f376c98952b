// Points, rectangles and the affine maps between spaces.
#pragma once

#include <algorithm>
#include <cmath>

namespace pemby {

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}

/// From `from` at 0 to `to` at 1; `t` is clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * std::max(t, 0.0f);
}

constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
    constexpr Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr Rect Union(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// A map from one space to another: where its two unit axes and its origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

    /// The smallest axis-aligned rectangle around the mapped `rect`. One turned inside out, such as where two that do
    /// not meet overlap, holds nothing, and maps to nothing.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        if (size.x < 0 || size.y < 0) return {Point(rect.Centre()), Point(rect.Centre())};
        return Rect::Around(Point(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens its space has no inverse; it gives the map of everything to the origin.
    constexpr Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace pemby
