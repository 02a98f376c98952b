/*
 * Collects input events in a queue and turns them, frame by frame, into the state that the polling
 * functions read. `Send` only appends; what is polled changes when `Advance` takes events off the
 * front. The down and up flags are cleared there and last one frame, while the held flags carry
 * over.
 */
#include "platform/input/Input.h"

#include "platform/draw/Camera.h"
#include "platform/input/InputState.h"

namespace pemby {
namespace {

bool IsMove(const InputEvent& event) {
    const auto* pointer = std::get_if<PointerInput>(&event);
    return pointer && pointer->phase == PointerInput::Phase::Move;
}

}  // namespace

std::vector<InputEvent> InputState::Advance() {
    pointerDown = pointerUp = false;
    keysDown.reset();
    std::vector<InputEvent> events;
    // A press or a release ends the frame's share, so that whoever polls finds the pointer where it happened.
    while (!queue.empty() && !pointerDown && !pointerUp) {
        InputEvent& event = queue.front();
        if (const auto* key = std::get_if<KeyInput>(&event)) {
            // The release of a key that went down in this same frame waits for the next one, or
            // `KeyHeld` would already be false beside `KeyDown`.
            if (!key->down && keysDown[size_t(key->key)]) break;
            Apply(*key);
        }
        // This may rewrite the phase to `Move`, so it must come before the merging below.
        if (auto* finger = std::get_if<PointerInput>(&event)) Apply(*finger);
        // Moves to 1, 2 and 3 followed by a press come out as the move to 3 and the press.
        if (IsMove(event) && !events.empty() && IsMove(events.back())) events.pop_back();
        events.push_back(std::move(event));
        queue.pop_front();
    }
    return events;
}

void InputState::Apply(PointerInput& input) {
    pointer = input.position;
    pointerDown = input.phase == PointerInput::Phase::Down && !pointerHeld;
    pointerUp = input.phase == PointerInput::Phase::Up && pointerHeld;
    if (pointerDown || pointerUp) {
        pointerHeld = pointerDown;
    } else {
        // A second press while held, or a release without a press, counts as a mere move.
        input.phase = PointerInput::Phase::Move;
    }
}

void InputState::Apply(const KeyInput& input) {
    const auto key = size_t(input.key);
    // A held key repeats for text fields, but goes down only once.
    if (input.down && !keysHeld[key]) keysDown.set(key);
    keysHeld[key] = input.down;
}

namespace Input {

void Send(InputEvent event) {
    InputState::Current().queue.push_back(std::move(event));
}

Vec2 PointerPosition() {
    return InputState::Current().pointer;
}

Vec2 PointerWorld() {
    return Screen::ToWorld(PointerPosition());
}

bool PointerDown() {
    return InputState::Current().pointerDown;
}

bool PointerHeld() {
    return InputState::Current().pointerHeld;
}

bool PointerUp() {
    return InputState::Current().pointerUp;
}

bool KeyDown(Key key) {
    return InputState::Current().keysDown[size_t(key)];
}

bool KeyHeld(Key key) {
    return InputState::Current().keysHeld[size_t(key)];
}

bool AnyDown() {
    return PointerDown() || InputState::Current().keysDown.any();
}

}  // namespace Input
}  // namespace pemby
