// The pointer and the keys, as they stand in this frame. The mouse is a finger, and only the first finger counts.
#pragma once

#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace pemby {

/// Escape is also the handset's back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Space, A, C, V, X, Other };

// What a window or a test feeds in. Positions are screen pixels from the bottom left.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Vec2 position;
};
struct WheelInput {
    Vec2 notches;
};
struct KeyInput {
    Key key = Key::Other;
    bool down = true;
    bool shift = false;
    bool control = false;
};
struct TextInput {
    std::string text;
    bool composing = false;  ///< A syllable still being put together, which the next text input replaces.
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

namespace Input {

/// Queues an event for the next frame. A press and its release never fall into one frame.
void Send(InputEvent event);

Vec2 PointerPosition();
Vec2 PointerWorld();
/// Whether it went down in this frame, is down, and went up in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();

bool KeyDown(Key key);
bool KeyHeld(Key key);
/// Whether any key or the pointer went down in this frame.
bool AnyDown();

}  // namespace Input
}  // namespace pemby
