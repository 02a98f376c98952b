/*
 * Walks the object trees of the scenes depth first and gives back their live drawables and hit
 * shapes as one flat list, back to front. `Collect` hands transform, opacity, pointer flag and
 * clip down from parent to child and builds a tree of entries, in which a sorting group holds its
 * own members. `Flatten` then sorts each level by itself and writes it out.
 */
#include "platform/draw/Drawable.h"

#include "platform/scene/Kinds.h"
#include "platform/scene/Scene.h"

namespace pemby {
namespace {

/// One thing to sort: a drawable, a hit shape or a whole group.
struct Entry {
    int order = 0;
    // Its component stays null for a group, so that `Flatten` writes out only the group's members.
    Placed placed;
    std::vector<Entry> members;
};

template <class T>
const T* First(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (const T* found = As<T>(*component)) return found;
    }
    return nullptr;
}

std::optional<int> FirstOrderIn(const GameObject& object) {
    if (const auto* group = First<SortingGroup>(object)) return group->sortingOrder;
    if (const auto* drawable = First<Drawable>(object)) return drawable->sortingOrder;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto order = FirstOrderIn(object.Child(i))) return order;
    }
    return std::nullopt;
}

void Collect(const GameObject& object, Placed inherited, std::vector<Entry>& siblings, std::vector<Entry>& top) {
    if (!object.ActiveSelf()) return;
    inherited.toWorld = object.placement ? object.WorldMatrix() : inherited.toWorld * object.LocalMatrix();
    if (const float scale = object.feedback.scale; scale != 1) {
        // Scales about the middle of the bounds, which stays in place: at scale 0.9 a centre at x
        // = 10 goes to 9 + 10 * 0.1 = 10.
        inherited.toWorld = inherited.toWorld * Affine{{scale, 0}, {0, scale}, object.Bounds().Centre() * (1 - scale)};
    }
    inherited.opacity *= object.opacity * object.feedback.opacity;
    inherited.takesPointer &= object.takesPointer;

    const auto* group = First<SortingGroup>(object);
    // Has to come before the object's own `Clip` is read, so that one on the same object still
    // cuts the group.
    if (group && group->overrideSorting) inherited.clip.reset();
    if (const auto* clip = First<Clip>(object); clip && clip->Live()) {
        const Rect area = inherited.toWorld.Bounds(object.Bounds());
        inherited.clip = inherited.clip ? inherited.clip->Intersection(area) : area;
    }

    std::vector<Entry> members;
    std::vector<Entry>& into = group ? members : siblings;
    for (const auto& component : object.Components()) {
        if (!component->Live()) continue;
        Placed placed = inherited;
        placed.component = component.get();
        placed.drawable = Is<Drawable>(*component) ? static_cast<Drawable*>(component.get()) : nullptr;
        if (placed.drawable) {
            into.push_back({placed.drawable->sortingOrder, placed});
        } else if (Is<IHitShape>(*component)) {
            // Within a group the object's first order would be that of the group itself, which
            // counts only outside it, so 0 is used.
            into.push_back({group ? 0 : FirstOrderIn(object).value_or(0), placed});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), inherited, into, top);
    if (group) (group->overrideSorting ? top : siblings).push_back({group->sortingOrder, {}, std::move(members)});
}

void Flatten(std::vector<Entry>& entries, std::vector<Placed>& sorted) {
    if (!std::ranges::is_sorted(entries, {}, &Entry::order)) std::ranges::stable_sort(entries, {}, &Entry::order);
    for (Entry& entry : entries) {
        if (entry.placed.component) sorted.push_back(entry.placed);
        // Members are compared only with each other: one of order 100 in a group of order 1 still
        // lies behind a sibling of that group with order 2.
        if (!entry.members.empty()) Flatten(entry.members, sorted);
    }
}

}  // namespace

std::vector<Placed> DrawingOrder() {
    std::vector<Entry> top;
    for (const GameObject* root : Scenes::Roots()) Collect(*root, {}, top, top);
    std::vector<Placed> sorted;
    Flatten(top, sorted);
    return sorted;
}

}  // namespace pemby
