/*
 * Turns SDL events into the engine's inputs and gives it the cursor, clipboard and text entry of
 * the desktop. Poll empties the event queue once per round of the window loop, and Handle passes
 * input on through Input::Send. Pointer places go through ToScreen and the text field's rectangle
 * through its inverse, because the window counts from the top left and the screen from the bottom
 * left.
 */
#include "platform/runtime/WindowInput.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace pemby {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_SPACE, Key::Space},
    {SDLK_a, Key::A},           {SDLK_c, Key::C},
    {SDLK_v, Key::V},           {SDLK_x, Key::X},
};

KeyInput KeyOf(const SDL_KeyboardEvent& event) {
    // A key outside the table, such as B, is still sent, as Key::Other with its modifiers.
    const auto* row = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    return {.key = row == std::end(kKeys) ? Key::Other : row->second,
            .down = event.state == SDL_PRESSED,
            .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
            .control = (event.keysym.mod & KMOD_CTRL) != 0};
}

/// Null, for the system's arrow, when it cannot be made.
std::shared_ptr<SDL_Cursor> MakeCursor(const Sprite& picture, Vec2 hotSpot) {
    try {
        // X11 and Wayland take premultiplied pixels, and SDL hands them on as they are.
        Bitmap bitmap = Sprites::ReadPixels(picture);
        // The surface borrows the bitmap's pixels, so the bitmap must stay until the surface is
        // freed. The cursor has its own copy.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
        // SDL refuses a hot spot outside the picture; in one 32 wide, an x of 40 becomes 31.
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(int(hotSpot.x), 0, bitmap.width - 1),
                                                   std::clamp(int(hotSpot.y), 0, bitmap.height - 1));
        SDL_FreeSurface(surface);
        return {cursor, SDL_FreeCursor};
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace

WindowInput::WindowInput(Display& display) : display_(display) {
    SDL_StopTextInput();  // SDL starts with it on, and the input method would swallow the keys of a game.
}

bool WindowInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay in the queue, as the window loop ends on false.
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    return true;
}

/// SDL reports the first finger as the mouse.
void WindowInput::Handle(const SDL_Event& event) {
    using Phase = PointerInput::Phase;
    const auto sendPointer = [&](Phase phase, int x, int y) {
        Input::Send(PointerInput{phase, ToScreen().Point({float(x), float(y)})});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: sendPointer(Phase::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            sendPointer(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: Input::Send(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held back key must not leave one screen after another.
            if (const KeyInput key = KeyOf(event.key); !event.key.repeat || key.key != Key::Escape) Input::Send(key);
            break;
        case SDL_TEXTINPUT: Input::Send(TextInput{.text = event.text.text}); break;
        case SDL_TEXTEDITING: Input::Send(TextInput{.text = event.edit.text, .composing = true}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) display_.Invalidate();
            break;
        default: break;
    }
}

Affine WindowInput::ToScreen() const {
    // Both stay at 1 if SDL fills nothing in, since they are divisors below.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(display_.Window(), &width, &height);
    const Vec2 pixels = display_.PixelSize();
    // A window of 640 by 360 over 1280 by 720 pixels scales by 2: its top left (0, 0) becomes (0,
    // 720) and its bottom right (640, 360) becomes (1280, 0).
    return {{pixels.x / float(width), 0}, {0, -pixels.y / float(height)}, {0, pixels.y}};
}

void WindowInput::ShowCursor() {
    const Cursor::Looks& wanted = Cursor::Get();
    if (wanted == shownCursor_) return;
    // Noted before the cursor is made, so a picture that cannot be read logs one error and not one
    // per frame.
    shownCursor_ = wanted;
    cursor_ = wanted.picture ? MakeCursor(*wanted.picture, wanted.hotSpot) : nullptr;
    SDL_SetCursor(cursor_ ? cursor_.get() : SDL_GetDefaultCursor());
    SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
}

std::string WindowInput::Clipboard() {
    // SDL allocates the text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowInput::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void WindowInput::StartTextInput(const Rect& field) {
    // The flip swaps top and bottom, and min is again the top left that SDL wants: in a window 720
    // high without scaling, heights 100 to 140 become 580 to 620.
    const Rect area = ToScreen().Inverse().Bounds(field);
    const SDL_Rect rect{int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)};
    SDL_SetTextInputRect(&rect);
    // The rectangle is renewed on each call, but text entry that is already running is not started
    // again.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void WindowInput::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace pemby
