#include "platform/draw/Display.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "platform/core/Log.h"
#include "platform/draw/PartPresent.h"

namespace pemby {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left alone, the C library serves ever larger blocks from its heaps, where freed pictures leave holes that nearly
/// double the app's memory within a few dozen scenes; and it keeps a heap for each thread that ever decoded one.
void KeepTheHeapSmall() {
    constexpr int kLargeBlockBytes = 256 << 10;
    constexpr int kSpareBytes = 16 << 20;  // The driver takes and frees some megabytes in every frame.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
    mallopt(M_ARENA_MAX, 1);
}

/// Mesa's software driver would start two threads for every core, and waking them all costs more than they gain.
void LimitDriverThreads() {
    constexpr unsigned kMostThreads = 8;
    if (std::thread::hardware_concurrency() > kMostThreads) {
        setenv("LP_NUM_THREADS", std::to_string(kMostThreads).c_str(), 0);
    }
}

/// A test program makes one display after another, and the driver loses memory whenever it is unloaded.
void KeepDriverLoaded() {
    [[maybe_unused]] static const bool kLoaded =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

class VideoSystem {
public:
    explicit VideoSystem(Display::Kind kind) {
        KeepTheHeapSmall();
        LimitDriverThreads();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (kind == Display::Kind::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            // Named, or SDL would fall back on a window that nobody sees. SDL_VIDEODRIVER still has the last word.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        // SDL turns SIGTERM and SIGINT into a quit event, which only a window's loop would read.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Display::Kind::Offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Compiling SDL's two dozen would take time and memory. `DirectGl` has the three that are needed.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        if (kind == Display::Kind::Offscreen) KeepDriverLoaded();
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Display::Handles {
    Handles(const WindowDef& def, Kind kind) : video(kind) {
        const bool seen = kind == Kind::Desktop;
        Uint32 flags = SDL_WINDOW_OPENGL;
        if (seen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      int(def.size.x), int(def.size.y), flags));
        if (!window) Fail("cannot open a window with OpenGL");
        if (seen) SDL_SetWindowMinimumSize(window.get(), kMinWidth, kMinHeight);
        device.reset(SDL_CreateRenderer(window.get(), -1, seen ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!device) Fail("cannot draw with OpenGL");
        if (seen) part = PartPresent::For(window.get());
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, SDL_DestroyRenderer};
    /// Null where the window is given whole frames.
    std::unique_ptr<PartPresent> part;
};

Display::Display(const WindowDef& def, Kind kind)
    : handles_(std::make_unique<Handles>(def, kind)), renderer_(handles_->device.get()) {
    // A surface that nobody sees is given only the changes. It is given those all the same, since the driver holds on
    // to megabytes more while only the frame's own layer is drawn.
    using Copy = Renderer::Copy;
    renderer_.CopyToScreen(handles_->part ? Copy::None : kind == Kind::Offscreen ? Copy::Changes : Copy::Whole);
}

Display::~Display() = default;

SDL_Window* Display::Window() const {
    return handles_->window.get();
}

Vec2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handles_->device.get(), &width, &height);
    return {float(width), float(height)};
}

bool Display::ShowsOnlyChanges() const {
    return handles_->part != nullptr;
}

bool Display::Present() {
    const std::vector<Rect> changed = renderer_.Draw();
    if (changed.empty()) return false;
    if (!handles_->part) {
        SDL_RenderPresent(handles_->device.get());
        return true;
    }
    try {
        handles_->part->Show(changed, PixelSize(),
                             [this](int x, int y, int width, int height, std::uint8_t* into, int rowBytes) {
                                 renderer_.ReadRegion(x, y, width, height, into, rowBytes);
                             });
    } catch (const std::exception& error) {
        Log::Error("{}; the window is given whole frames from now on", error.what());
        handles_->part.reset();
        // The driver learns the window's size at a swap, and none was made while the window was given parts: without
        // this one, whole frames would be drawn at the size that the window had when it opened.
        SDL_RenderPresent(handles_->device.get());
        renderer_.CopyToScreen(Renderer::Copy::Whole);
        renderer_.Invalidate();
        return Present();
    }
    return true;
}

Bitmap Display::Capture() {
    renderer_.Draw();
    return renderer_.ReadPixels();
}

}  // namespace pemby
