#include "platform/draw/PartPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/core/Log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
// Last, since X's own names would clash with ours.
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace pemby {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// Set by the error handler below, which is in force only while a segment is attached.
bool attachRefused = false;

int RefuseAttach(::Display* /*display*/, XErrorEvent* /*error*/) {
    attachRefused = true;
    return 0;
}

/// An image in memory that the X server shares, from which the changed regions are put on the window. The frame stays
/// in the renderer's own layer, so that a frame costs one pass of the driver and a copy of what changed.
class SharedImage final : public PartPresent {
public:
    /// Null where the server and the window cannot take it.
    static std::unique_ptr<SharedImage> For(::Display* display, ::Window window) {
        XWindowAttributes attributes;
        if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes)) return nullptr;
        const Visual* visual = attributes.visual;
        // Blue, green and red bytes, which is how the frame is kept.
        const bool sameOrder = attributes.depth == 24 && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
                               visual->blue_mask == 0xff && ImageByteOrder(display) == LSBFirst;
        if (!sameOrder) return nullptr;
        auto shared = std::unique_ptr<SharedImage>(new SharedImage(display, window, attributes.visual));
        return shared->Fit(std::max(attributes.width, 1), std::max(attributes.height, 1)) ? std::move(shared) : nullptr;
    }

    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;
    ~SharedImage() override {
        Release();
        XFreeGC(display_, gc_);
    }

    void Show(std::span<const Rect> regions, Vec2 size, const Read& read) override {
        if (!Fit(int(size.x), int(size.y))) throw std::runtime_error("cannot share an image with the window system");
        for (const Rect& region : regions) {
            const auto whole = [](float value) { return int(std::lround(value)); };
            const int x = std::max(whole(region.min.x), 0);
            const int y = std::max(whole(region.min.y), 0);
            const int width = std::min(whole(region.max.x), image_->width) - x;
            const int height = std::min(whole(region.max.y), image_->height) - y;
            if (width <= 0 || height <= 0) continue;
            const int rowBytes = image_->bytes_per_line;
            read(x, y, width, height, reinterpret_cast<std::uint8_t*>(image_->data) + y * rowBytes + x * 4, rowBytes);
            XShmPutImage(display_, window_, gc_, image_, x, y, x, y, unsigned(width), unsigned(height), False);
        }
        // The server reads the image as it takes each request, so after this it may be written again.
        XSync(display_, False);
    }

private:
    SharedImage(::Display* display, ::Window window, Visual* visual)
        : display_(display), window_(window), visual_(visual), gc_(XCreateGC(display, window, 0, nullptr)) {}

    /// Makes the image at least this large.
    bool Fit(int width, int height) {
        if (image_ && image_->width >= width && image_->height >= height) return true;
        if (image_) {
            width = std::max(width, image_->width);
            height = std::max(height, image_->height);
        }
        Release();
        image_ = XShmCreateImage(display_, visual_, 24, ZPixmap, nullptr, &segment_, unsigned(width), unsigned(height));
        if (!image_) return false;
        if (image_->bits_per_pixel != 32) return Fail();
        segment_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
        if (segment_.shmid < 0) return Fail();
        void* memory = shmat(segment_.shmid, nullptr, 0);
        // Gone once both sides let go of it, however this process ends.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (memory == reinterpret_cast<void*>(-1)) return Fail();
        segment_.shmaddr = image_->data = static_cast<char*>(memory);
        segment_.readOnly = True;
        // A server on another machine refuses it.
        XSync(display_, False);
        attachRefused = false;
        const auto before = XSetErrorHandler(RefuseAttach);
        const bool sent = XShmAttach(display_, &segment_);
        XSync(display_, False);
        XSetErrorHandler(before);
        attached_ = sent && !attachRefused;
        return attached_ || Fail();
    }

    bool Fail() {
        Release();
        return false;
    }

    void Release() {
        if (!image_) return;
        if (attached_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
        }
        if (image_->data) shmdt(image_->data);
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        attached_ = false;
        segment_ = {};
    }

    ::Display* display_;
    ::Window window_;
    Visual* visual_;
    GC gc_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

#endif

}  // namespace

std::unique_ptr<PartPresent> PartPresent::For([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto shared = SharedImage::For(info.info.x11.display, info.info.x11.window);
    if (shared) Log::Info("The window is given only the regions of a frame that change");
    return shared;
#else
    return nullptr;
#endif
}

}  // namespace pemby
