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

/// A shape that both frames have, with what it hides.
struct Hider {
    size_t before;  ///< Its places in the two lists.
    size_t after;
    Rect pixels;
};

bool Hidden(const std::vector<Hider>& hiders, size_t Hider::*place, size_t at, const Rect& area) {
    return std::ranges::any_of(
        hiders, [&](const Hider& hider) { return hider.*place > at && hider.pixels.Intersection(area) == area; });
}

}  // namespace

std::vector<Rect> DamageBetween(const DrawList& before, const DrawList& after, const Cover& cover) {
    if (before.screen != after.screen || before.background != after.background) return {{{}, after.screen}};

    // The shapes that both frames have in the same order are sound; all others are damage, unless a sound one that
    // is drawn after them hides them in both frames.
    std::vector<Rect> damage;
    for (const auto shapes : {&DrawList::shapes, &DrawList::masks}) {
        const std::vector<Shape>& old = before.*shapes;
        std::vector<std::optional<size_t>> matches;  // For each of `after`, its place in `before`.
        size_t next = 0;
        for (const Shape& shape : after.*shapes) {
            size_t match = next;
            while (match < old.size() && !Same(before, old[match], after, shape)) ++match;
            matches.push_back(match < old.size() ? std::optional(match) : std::nullopt);
            if (match < old.size()) next = match + 1;
        }

        // The usual frame, in which nothing changed, needs no covers.
        const bool same = matches.size() == old.size() &&
                          std::ranges::all_of(matches, [](const std::optional<size_t>& m) { return m.has_value(); });
        if (same) continue;

        std::vector<Hider> hiders;
        for (size_t i = 0; cover && shapes == &DrawList::shapes && i < matches.size(); ++i) {
            if (!matches[i]) continue;
            if (const auto pixels = cover(after, (after.*shapes)[i])) hiders.push_back({*matches[i], i, *pixels});
        }
        const auto add = [&](size_t Hider::*place, size_t at, const Rect& area) {
            const Rect whole{{std::floor(area.min.x), std::floor(area.min.y)},
                             {std::ceil(area.max.x), std::ceil(area.max.y)}};
            if (!Hidden(hiders, place, at, whole)) Add(damage, area);
        };
        next = 0;
        for (size_t i = 0; i < matches.size(); ++i) {
            if (!matches[i]) {
                add(&Hider::after, i, (after.*shapes)[i].area);
                continue;
            }
            for (; next != *matches[i]; ++next) add(&Hider::before, next, old[next].area);
            ++next;
        }
        for (; next < old.size(); ++next) add(&Hider::before, next, old[next].area);
    }
    return damage;
}

}  // namespace pemby
