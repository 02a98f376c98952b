// Turns what the finger and the wheel do into the events of `EventTrigger`s. For the engine's use.
#pragma once

#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"

namespace pemby {

class PointerDispatch {
public:
    void Handle(const InputEvent& event);

private:
    void MoveTo(Vec2 position);
    void Hover();
    void Press();
    void Drag();
    void Release();
    void Scroll(Vec2 notches);
    void Send(Ref<EventTrigger> trigger, EventTriggerType type) const;

    PointerEventData data_;
    Ref<EventTrigger> hovered_;
    Ref<EventTrigger> pressed_;
    Ref<EventTrigger> dragged_;  ///< Chosen at the press, before the drag begins.
    bool dragging_ = false;
};

}  // namespace pemby
