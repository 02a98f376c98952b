/*
 * Connects window, sound, input and engine, then alternates between polling, the fixed steps that
 * are due, and drawing.
 */
#include "platform/runtime/Window.h"

#include <thread>

#include "platform/draw/Camera.h"
#include "platform/media/Speaker.h"
#include "platform/runtime/StepClock.h"
#include "platform/runtime/WindowInput.h"

namespace pemby {

int RunInWindow(const WindowDef& window, EngineDef engine, DesktopDevice& device, const std::function<void()>& start) {
    Display display(window, Display::Kind::Desktop);
    WindowInput input(display);
    const Speaker speaker;
    engine.screen = display.PixelSize();
    engine.device = &device;
    Engine running(engine);
    Keyboard::SetHost(&input);
    start();

    // Made after start, so the time that start takes is not caught up with steps.
    StepClock clock(StepClock::Clock::now());
    while (!device.QuitRequested() && input.Poll()) {
        Screen::Resize(display.PixelSize());
        // The quit is checked before each step, so it ends the catching up at once.
        for (int due = clock.TakeDue(StepClock::Clock::now()); due > 0 && !device.QuitRequested(); --due)
            running.Step();
        input.ShowCursor();
        display.Present();
        std::this_thread::sleep_until(clock.Next());
    }
    return device.ExitCode();
}

}  // namespace pemby
