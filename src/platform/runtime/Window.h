// Running the app in a window on the desktop.
#pragma once

#include <functional>

#include "platform/device/DesktopDevice.h"
#include "platform/draw/Display.h"
#include "platform/runtime/Engine.h"

namespace pemby {

/// Opens the window and the sound card, makes an engine with that screen and `device`, calls `start`, and runs until
/// the window is closed, SIGTERM or SIGINT arrives, or the app asks the device to quit. Gives the exit code.
/// Throws when there is no display, and passes on what `start` throws.
int RunInWindow(const WindowDef& window, EngineDef engine, DesktopDevice& device, const std::function<void()>& start);

}  // namespace pemby
