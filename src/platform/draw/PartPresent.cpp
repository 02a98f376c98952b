#include "platform/draw/PartPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

#include "platform/core/Log.h"

namespace pemby {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// Copies a region of the back buffer to the window and leaves the back buffer as it was. The driver reads what was
/// drawn to the back buffer, so everything must have reached it first.
class CopiedSubBuffer final : public PartPresent {
public:
    using CopySubBuffer = void (*)(::Display*, XID, int, int, int, int);
    using Flush = void (*)();

    CopiedSubBuffer(::Display* display, XID drawable, CopySubBuffer copy, Flush flush)
        : display_(display), drawable_(drawable), copy_(copy), flush_(flush) {}

    void Show(std::span<const Rect> regions, int height) override {
        flush_();
        for (const Rect& region : regions) {
            const auto whole = [](float value) { return int(std::lround(value)); };
            const int x = whole(region.min.x);
            const int top = whole(region.min.y);
            const int bottom = whole(region.max.y);
            // The window system counts from the bottom.
            copy_(display_, drawable_, x, height - bottom, whole(region.max.x) - x, bottom - top);
        }
    }

private:
    ::Display* display_;
    XID drawable_;
    CopySubBuffer copy_;
    Flush flush_;
};

bool Lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

#endif

}  // namespace

std::unique_ptr<PartPresent> PartPresent::For([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    using QueryExtensions = const char* (*)(::Display*, int);
    using CurrentDrawable = XID (*)();
    const auto query = Find<QueryExtensions>("glXQueryExtensionsString");
    const auto current = Find<CurrentDrawable>("glXGetCurrentDrawable");
    const auto copy = Find<CopiedSubBuffer::CopySubBuffer>("glXCopySubBufferMESA");
    const auto flush = Find<CopiedSubBuffer::Flush>("glFlush");
    ::Display* display = info.info.x11.display;
    if (!query || !current || !copy || !flush || !current()) return nullptr;
    if (!Lists(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return nullptr;
    Log::Info("The window is given only the regions of a frame that change");
    return std::make_unique<CopiedSubBuffer>(display, current(), copy, flush);
#else
    return nullptr;
#endif
}

}  // namespace pemby
