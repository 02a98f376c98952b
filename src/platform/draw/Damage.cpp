#include "platform/draw/Damage.h"

namespace pemby {
namespace {

using Shape = DrawList::Shape;

/// Every rectangle costs a draw call for each shape in it, so those nearer than this many pixels become one.
constexpr float kMergeDistance = 24;
constexpr size_t kMaxRectangles = 16;

bool Same(const DrawList& listA, const Shape& a, const DrawList& listB, const Shape& b) {
    if (a.area != b.area) return false;
    Shape moved = a;
    moved.firstVertex = b.firstVertex;
    return moved == b && std::ranges::equal(listA.VerticesOf(a), listB.VerticesOf(b));
}

void Add(std::vector<Rect>& damage, const Rect& area) {
    Rect grown{{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
    for (auto other = damage.begin(); other != damage.end();) {
        const Vec2 reach{kMergeDistance, kMergeDistance};
        if (damage.size() >= kMaxRectangles || other->Overlaps({grown.min - reach, grown.max + reach})) {
            grown = grown.Union(*other);
            damage.erase(other);
            other = damage.begin();
        } else {
            ++other;
        }
    }
    damage.push_back(grown);
}

}  // namespace

std::vector<Rect> DamageBetween(const DrawList& before, const DrawList& after) {
    if (before.screen != after.screen || before.background != after.background) return {{{}, after.screen}};

    // The shapes that both frames have in the same order are sound; all others are damage.
    std::vector<Rect> damage;
    for (const auto shapes : {&DrawList::shapes, &DrawList::masks}) {
        auto next = (before.*shapes).begin();
        const auto end = (before.*shapes).end();
        for (const Shape& shape : after.*shapes) {
            const auto match =
                std::find_if(next, end, [&](const Shape& old) { return Same(before, old, after, shape); });
            if (match == end) {
                Add(damage, shape.area);
                continue;
            }
            for (; next != match; ++next) Add(damage, next->area);
            ++next;
        }
        for (; next != end; ++next) Add(damage, next->area);
    }
    return damage;
}

}  // namespace pemby
