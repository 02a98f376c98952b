/*
 * Finds which objects lie under a screen point, and subscribes callbacks to an object's pointer
 * events. Both raycasts turn the point into world coordinates once, walk the drawing order from
 * last to first, and keep what `IsHit` accepts. They differ only in whether components without a
 * drawable may count.
 */
#include "platform/input/EventTrigger.h"

#include <ranges>

#include "platform/draw/Camera.h"
#include "platform/draw/Drawable.h"

namespace pemby {
namespace {

bool Covers(const Drawable& drawable, Vec2 world) {
    // Not the matrix that it is drawn with: a button keeps its whole hit area while it is squashed.
    const Affine toWorld = drawable.Object().WorldMatrix();
    // A matrix with determinant zero has no inverse, so a drawable scaled to nothing is never hit.
    return toWorld.Determinant() != 0 && drawable.LocalBounds().Contains(toWorld.Inverse().Point(world));
}

bool IsHit(const Placed& placed, Vec2 world, bool withShapes) {
    if (!placed.takesPointer || (placed.clip && !placed.clip->Contains(world))) return false;
    if (placed.drawable) return placed.drawable->raycastTarget && Covers(*placed.drawable, world);
    return withShapes && placed.component->Object().GetInParent<EventTrigger>() &&
           dynamic_cast<const IHitShape&>(*placed.component).Covers(world);
}

std::vector<GameObject*> Hits(Vec2 screen, bool withShapes) {
    const Vec2 world = Screen::ToWorld(screen);
    const std::vector<Placed> order = DrawingOrder();
    std::vector<GameObject*> hits;
    for (const Placed& placed : std::views::reverse(order)) {
        GameObject* object = &placed.component->Object();
        // An object with several hit components is listed once, at the place of its frontmost.
        if (IsHit(placed, world, withShapes) && std::ranges::find(hits, object) == hits.end()) hits.push_back(object);
    }
    return hits;
}

}  // namespace

EventTrigger::PointerEvent& EventTrigger::On(EventTriggerType type) {
    return events_.at(size_t(type));
}

void OnPointer(GameObject& object, EventTriggerType type, Callback<const PointerEventData&> callback) {
    object.GetOrAdd<EventTrigger>().On(type) += std::move(callback);
}

void OnPointer(GameObject& object, EventTriggerType type, Function callback) {
    // An empty callback subscribes nothing, and does not add a trigger either.
    if (!callback) return;
    // Read before `callback` is moved into the lambda.
    const Lifetime owner = callback.Owner();
    object.GetOrAdd<EventTrigger>().On(type) +=
        {owner, [call = std::move(callback)](const PointerEventData&) { call(); }};
}

std::vector<GameObject*> Raycast(Vec2 screen) {
    return Hits(screen, true);
}

std::vector<GameObject*> RaycastInterface(Vec2 screen) {
    return Hits(screen, false);
}

}  // namespace pemby
