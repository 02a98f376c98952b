// Between a desktop window and the app's input: events, the clipboard, the input method and the mouse pointer.
#pragma once

#include "platform/draw/Display.h"
#include "platform/input/Cursor.h"
#include "platform/input/Keyboard.h"

struct SDL_Cursor;
union SDL_Event;

namespace pemby {

class WindowInput final : public IKeyboardHost {
public:
    explicit WindowInput(Display& display);

    /// Sends on what has happened since the last call. False once the desktop or a signal has asked the app to end.
    bool Poll();
    /// Makes the pointer look as `Cursor` says.
    void ShowCursor();

    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;

private:
    void Handle(const SDL_Event& event);
    /// From the window's units, which run from the top left, to screen pixels.
    Affine ToScreen() const;

    Display& display_;
    Cursor::Looks shownCursor_;
    std::shared_ptr<SDL_Cursor> cursor_;
};

}  // namespace pemby
