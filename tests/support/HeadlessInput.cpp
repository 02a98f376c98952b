/*
 * Turns gestures and keys into input events, and steps a frame after each one so that the app
 * meets them one at a time. Taps and drags are put together from `Press`, `MoveTo` and `Release`.
 * Where the finger is between those calls is kept by `Input`, not here.
 */
#include "platform/core/Strings.h"
#include "support/Headless.h"

namespace pemby {

void Headless::Press(Vec2 at) {
    Input::Send(PointerInput{PointerInput::Phase::Down, at});
    Step();
}

void Headless::MoveTo(Vec2 to, float seconds) {
    const Vec2 from = Input::PointerPosition();
    // At least one frame, so that a move in no time is still sent. With four frames the points lie
    // at 1/4, 2/4, 3/4 and the whole of the way.
    const int frames = std::max(1, int(std::lround(seconds / Time::kStep)));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Send(PointerInput{PointerInput::Phase::Move, Lerp(from, to, float(frame) / float(frames))});
        Step();
    }
}

void Headless::Release() {
    Input::Send(PointerInput{PointerInput::Phase::Up, Input::PointerPosition()});
    Step();
}

void Headless::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Headless::TapSeen(const std::optional<Seen>& seen, std::string_view wanted) {
    if (!seen) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", wanted));
    Tap(seen->Centre());
}

void Headless::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Headless::PressKey(Key key, bool shift, bool control) {
    for (const bool down : {true, false}) {
        Input::Send(KeyInput{key, down, shift, control});
        Step();
    }
}

void Headless::Type(const std::string& text) {
    for (const std::string& letter : Letters(text)) {
        Input::Send(TextInput{letter});
        Step();
    }
}

}  // namespace pemby
