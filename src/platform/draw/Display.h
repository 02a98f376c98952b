// A surface to draw on: a window on the desktop, or one that nobody sees.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/Renderer.h"

struct SDL_Window;

namespace pemby {

struct WindowDef {
    std::string title;
    Vec2 size{1280, 720};  ///< In the desktop's units, which on a dense display are more than a pixel each.
    bool fullscreen = false;
};

/// Only one may exist at a time.
class Display {
public:
    enum class Kind {
        Desktop,
        Offscreen  ///< Needs no display server, and gives the same pixels.
    };

    /// Throws an error that says what is lacking.
    Display(const WindowDef& def, Kind kind);
    ~Display();

    SDL_Window* Window() const;
    Vec2 PixelSize() const;

    /// Shows the scenes as they are now, unless that is what it shows already; then it is false.
    bool Present();
    /// Whether the window is given only the regions that change, rather than whole frames.
    bool ShowsOnlyChanges() const;
    /// The desktop has lost the picture.
    void Invalidate() { renderer_.Invalidate(); }
    /// The scenes as they are now.
    Bitmap Capture();

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    Renderer renderer_;
};

}  // namespace pemby
