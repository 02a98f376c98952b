#include "platform/physics/Hull.h"

namespace pemby {
namespace {

/// Twice the area of a triangle; negative when its corners run clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return {};
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull;
    // The lower side from left to right, then the upper side back. Each ends where the other begins.
    for (int side = 0; side < 2; ++side) {
        const size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    if (hull.size() < 3) hull.clear();
    return hull;
}

void Simplify(std::vector<Vec2>& hull, size_t corners) {
    const auto loss = [&](size_t i) {
        return Turn(hull[(i + hull.size() - 1) % hull.size()], hull[i], hull[(i + 1) % hull.size()]);
    };
    while (hull.size() > corners) {
        size_t least = 0;
        for (size_t i = 1; i < hull.size(); ++i) {
            if (loss(i) < loss(least)) least = i;
        }
        hull.erase(hull.begin() + std::ptrdiff_t(least));
    }
}

}  // namespace pemby
