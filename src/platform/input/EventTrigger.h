// Pointer events on objects, in the world and on canvases alike.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

namespace pemby {

struct PointerEventData {
    Vec2 position;                ///< Screen pixels from the bottom left.
    Vec2 delta;                   ///< Since the last event of this press; at the start of a drag, since the press.
    Vec2 pressPosition;           ///< Where it went down.
    Vec2 world;                   ///< `position` in the world.
    Vec2 scroll;                  ///< Notches of the wheel.
    Ref<GameObject> pointerOver;  ///< The front object under the pointer now.
    Ref<GameObject> pointerDrag;  ///< The object that takes this press's drag events.
};

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    BeginDrag = 13,
    EndDrag = 14
};

/// The pointer hits the front raycast target or collider under it. Its events go to the nearest object at or above
/// that one which listens: down, up and click to one object, and the three drag events to one that may be another.
/// A click needs the release on the object that was pressed, and is lost when another object takes the drag;
/// the pressed one gets its up at that moment. On release come up, click, drop and the end of the drag, in that order.
class EventTrigger : public Component {
public:
    using PointerEvent = Event<const PointerEventData&>;

    /// Its drag begins with the slightest move, as a slider's does.
    bool dragsAtOnce = false;

    PointerEvent& On(EventTriggerType type);

private:
    std::array<PointerEvent, size_t(EventTriggerType::EndDrag) + 1> events_;
};

/// Subscribe to one event of an object, giving it an `EventTrigger` if it has none.
void OnPointer(GameObject& object, EventTriggerType type, Callback<const PointerEventData&> callback);
void OnPointer(GameObject& object, EventTriggerType type, Function callback);

/// The objects that the pointer would hit at a screen position, front to back.
std::vector<GameObject*> Raycast(Vec2 screen);
/// Only those that are hit by a raycast target: the interface, without the colliders.
std::vector<GameObject*> RaycastInterface(Vec2 screen);

}  // namespace pemby
