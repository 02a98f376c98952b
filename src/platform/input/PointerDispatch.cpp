/*
 * Keeps the state of one press and sends pointer events to the triggers that listen. Each pointer
 * event is first a move, which renews the hovered object, and then a press or release, so that
 * both act on what is under the pointer now. A press picks separate receivers for click and drag;
 * later moves go to the drag receiver, and the release finishes and clears both.
 */
#include "platform/input/PointerDispatch.h"

#include "platform/draw/Camera.h"

namespace pemby {
namespace {

using enum EventTriggerType;
using Types = std::initializer_list<EventTriggerType>;

/// How far a press must travel to become a drag, as a share of the screen's height.
constexpr float kDragThreshold = 10.0f / 720;

/// The nearest trigger at or above `hit` that listens to one of `types`.
EventTrigger* Listener(const Ref<GameObject>& hit, Types types) {
    for (GameObject* object = hit.Get(); object; object = object->Parent()) {
        auto* trigger = object->Get<EventTrigger>();
        if (!trigger || !trigger->Live()) continue;
        if (std::ranges::any_of(types, [&](auto type) { return trigger->On(type).HasSubscribers(); })) return trigger;
    }
    return nullptr;
}

EventTrigger* PressListener(const Ref<GameObject>& hit) {
    return Listener(hit, {PointerDown, PointerUp, PointerClick});
}

}  // namespace

void PointerDispatch::Handle(const InputEvent& event) {
    if (const auto* wheel = std::get_if<WheelInput>(&event)) Scroll(wheel->notches);
    const auto* pointer = std::get_if<PointerInput>(&event);
    if (!pointer) return;
    MoveTo(pointer->position);
    if (pointer->phase == PointerInput::Phase::Down) Press();
    if (pointer->phase == PointerInput::Phase::Up) Release();
}

void PointerDispatch::MoveTo(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    data_.world = Screen::ToWorld(position);
    Hover();
    if (dragged_ && data_.delta != Vec2{}) Drag();
}

void PointerDispatch::Hover() {
    const std::vector<GameObject*> hits = Raycast(data_.position);
    data_.pointerOver = hits.empty() ? nullptr : hits.front();
    const Ref<EventTrigger> hovered = Listener(data_.pointerOver, {PointerEnter, PointerExit});
    if (hovered == hovered_) return;
    // `hovered_` changes before the exit is sent, so the handlers of both events run with the new
    // state in place.
    Send(std::exchange(hovered_, hovered), PointerExit);
    Send(hovered_, PointerEnter);
}

void PointerDispatch::Press() {
    pressed_ = PressListener(data_.pointerOver);
    dragged_ = Listener(data_.pointerOver, {BeginDrag, EventTriggerType::Drag, EndDrag});
    data_.delta = {};
    data_.pressPosition = data_.position;
    data_.pointerDrag = dragged_ ? &dragged_->Object() : nullptr;
    Send(pressed_, PointerDown);
}

void PointerDispatch::Drag() {
    if (!dragging_) {
        const Vec2 travelled = data_.position - data_.pressPosition;
        if (!dragged_->Live()) return;
        // On a screen 1440 pixels high the press must travel 20 pixels. Shorter moves send no drag
        // event, and the press can still become a click.
        if (!dragged_->dragsAtOnce && travelled.Length() < kDragThreshold * Screen::Size().y) return;
        dragging_ = true;
        // The first drag event carries the whole way from the press, so the travel below the
        // threshold is not lost.
        data_.delta = travelled;
        // Clearing `pressed_` is what loses the click: `Release` then has nothing to send it to.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), PointerUp);
        Send(dragged_, BeginDrag);
    }
    Send(dragged_, EventTriggerType::Drag);
}

void PointerDispatch::Release() {
    // Decided before the up event, whose handlers may change what listens.
    const bool clicked = pressed_ == PressListener(data_.pointerOver);
    Send(pressed_, PointerUp);
    if (clicked) Send(pressed_, PointerClick);
    if (dragging_) {
        if (dragged_) Send(Listener(data_.pointerOver, {Drop}), Drop);
        Send(dragged_, EndDrag);
    }
    pressed_ = dragged_ = nullptr;
    data_.pointerDrag = nullptr;
    dragging_ = false;
}

void PointerDispatch::Scroll(Vec2 notches) {
    // A move of zero length renews the hover and the world position, and cannot start a drag.
    MoveTo(data_.position);
    data_.scroll = notches;
    Send(Listener(data_.pointerOver, {EventTriggerType::Scroll}), EventTriggerType::Scroll);
    // Later events must not carry this turn of the wheel.
    data_.scroll = {};
}

void PointerDispatch::Send(Ref<EventTrigger> trigger, EventTriggerType type) const {
    if (trigger && trigger->Live()) trigger->Guarded([&] { trigger->On(type).Raise(data_); });
}

}  // namespace pemby
