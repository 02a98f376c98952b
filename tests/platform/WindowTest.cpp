// What a real window shows, on an X server of the test's own. Skipped where there is no Xvfb.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>

#include "platform/draw/Camera.h"
#include "platform/draw/Display.h"
#include "platform/draw/SpriteRenderer.h"
#include "support/Headless.h"

// Last, since X's own names would clash with ours.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace pemby {
namespace {

/// Xvfb on a display number that it picks itself, for as long as this lives.
class VirtualScreen {
public:
    /// `size` as in "640x480".
    explicit VirtualScreen(const std::string& size = "640x480") {
        const std::string screen = size + "x24";
        int ready[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(ready) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Up to the end of the line, which the server writes apart from the number, and dies if it cannot.
        std::string number;
        char got = 0;
        while (server_ > 0 && read(ready[0], &got, 1) == 1 && got != '\n') number += got;
        close(ready[0]);
        if (got == '\n' && !number.empty()) display_ = ":" + number;
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    /// Empty when it did not start.
    const std::string& Name() const { return display_; }

private:
    pid_t server_ = -1;
    std::string display_;
};

/// Points the process at another X server for as long as this lives.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& name) {
        if (const char* before = std::getenv("DISPLAY")) before_ = before;
        setenv("DISPLAY", name.c_str(), 1);
    }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;
    ~DisplayVariable() {
        if (before_) {
            setenv("DISPLAY", before_->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }

private:
    std::optional<std::string> before_;
};

/// While it lives, this thread and the processes that it starts from now on share memory only among themselves, in
/// segments of at most `bytes`. Only root may make that.
class SmallSharedMemory {
public:
    explicit SmallSharedMemory(std::size_t bytes) : before_(open("/proc/thread-self/ns/ipc", O_RDONLY | O_CLOEXEC)) {
        if (before_ < 0 || unshare(CLONE_NEWIPC) != 0) return;
        entered_ = true;
        std::ofstream limit("/proc/sys/kernel/shmmax");
        limit << bytes;
        limit.close();
        capped_ = bool(limit);
    }
    SmallSharedMemory(const SmallSharedMemory&) = delete;
    SmallSharedMemory& operator=(const SmallSharedMemory&) = delete;
    ~SmallSharedMemory() {
        if (entered_) setns(before_, CLONE_NEWIPC);
        if (before_ >= 0) close(before_);
    }

    bool Capped() const { return capped_; }

private:
    int before_;
    bool entered_ = false;
    bool capped_ = false;
};

/// Gives the window this size, and waits until the renderer has it.
void Resize(Display& display, Vec2 size) {
    SDL_SetWindowSize(display.Window(), int(size.x), int(size.y));
    for (int wait = 0; wait < 100 && display.PixelSize() != size; ++wait) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    ASSERT_EQ(display.PixelSize(), size);
    Screen::Resize(size);
}

/// The window's pixels as the X server has them, as 0xRRGGBB from the top left.
std::vector<std::uint32_t> Shown(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    ::Display* x = info.info.x11.display;
    XSync(x, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, info.info.x11.window, &attributes);
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < attributes.height; ++y) {
        for (int px = 0; px < attributes.width; ++px)
            pixels.push_back(std::uint32_t(XGetPixel(image, px, y)) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
}

std::vector<std::uint32_t> Colours(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* pixel = bitmap.At(x, y);
            pixels.push_back(std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        }
    }
    return pixels;
}

/// Where the window shows other pixels than the frame drawn: how many, in which rows and columns, and the colours in
/// the first.
testing::AssertionResult ShowsTheFrame(SDL_Window* window, const Bitmap& frame) {
    const std::vector<std::uint32_t> shown = Shown(window);
    const std::vector<std::uint32_t> drawn = Colours(frame);
    if (shown.size() != drawn.size()) {
        return testing::AssertionFailure() << shown.size() << " pixels shown, " << drawn.size() << " drawn";
    }
    size_t wrong = 0;
    size_t first = 0;
    Rect where;
    for (size_t at = 0; at < shown.size(); ++at) {
        if (shown[at] == drawn[at]) continue;
        const Vec2 pixel{float(at % size_t(frame.width)), float(at / size_t(frame.width))};
        if (wrong++ == 0) first = at;
        where = at == first ? Rect{pixel, pixel} : where.Union({pixel, pixel});
    }
    if (wrong == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong << " of " << shown.size() << " pixels differ, within columns "
                                       << where.min.x << " to " << where.max.x << " and rows " << where.min.y << " to "
                                       << where.max.y
                                       << fmt::format("; one shows {:06x} for {:06x}", shown[first], drawn[first]);
}

TEST(WindowTest, ShowsEveryFrameWholeThoughOnlyWhatChangedIsCopied) {
    const VirtualScreen screen;
    if (screen.Name().empty()) GTEST_SKIP() << "no Xvfb";
    const DisplayVariable variable(screen.Name());
    {
        Display display({.size = {320, 180}}, Display::Kind::Desktop);
        // Drawing off screen keeps its driver loaded for the rest of the process.
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "another test drew off screen";
        ASSERT_TRUE(display.ShowsOnlyChanges());
        Headless app({.screen = display.PixelSize()});
        std::vector<GameObject*> movers;
        app.Show([&](Scene& scene) {
            AddSprite(scene.Root(), "kit/meadow");
            for (const float x : {-5.0f, 4.0f}) {
                movers.push_back(&AddSprite(scene.Root(), "kit/controls/back", {.at = {x, 2}}).Object());
            }
        });
        ASSERT_TRUE(display.Present());
        for (int frame = 0; frame < 12; ++frame) {
            // Now one, now the other, now both move; sometimes one turns as well, and leaves its corners behind.
            if (frame % 3 != 1) movers[0]->localPosition += Vec2{0.37f, -0.21f};
            if (frame % 3 != 0) movers[1]->localPosition += Vec2{-0.11f, -0.4f};
            if (frame % 4 == 2) movers[1]->rotation += 17;
            app.Step();
            ASSERT_TRUE(display.Present());
            const std::vector<std::uint32_t> shown = Shown(display.Window());
            ASSERT_FALSE(shown.empty());
            ASSERT_EQ(shown, Colours(display.Capture())) << "in frame " << frame;
        }
        EXPECT_FALSE(display.Present()) << "a still frame is not shown again";

        // A larger window needs a larger image to share with the server.
        ASSERT_NO_FATAL_FAILURE(Resize(display, {400, 260}));
        movers[0]->localPosition += Vec2{1, 1};
        app.Step();
        ASSERT_TRUE(display.Present());
        EXPECT_EQ(Shown(display.Window()), Colours(display.Capture())) << "after growing";
        EXPECT_TRUE(display.ShowsOnlyChanges());
    }
}

TEST(WindowTest, ShowsWholeFramesAtTheNewSizeWhenNoLargerImageCanBeShared) {
    // Room for the first image, 330 by 240 pixels of four bytes, but not for the grown window's.
    const SmallSharedMemory memory(512 << 10);
    if (!memory.Capped()) GTEST_SKIP() << "only root can cap shared memory in a namespace of its own";
    // Room for the grown window at the middle, where it stays, and where all its pixels can be read.
    const VirtualScreen screen("1280x1024");
    if (screen.Name().empty()) GTEST_SKIP() << "no Xvfb";
    const DisplayVariable variable(screen.Name());
    {
        Display display({.size = {330, 240}}, Display::Kind::Desktop);
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "another test drew off screen";
        ASSERT_TRUE(display.ShowsOnlyChanges());
        Headless app({.screen = display.PixelSize()});
        GameObject* mover = nullptr;
        app.Show([&](Scene& scene) {
            AddSprite(scene.Root(), "kit/meadow");
            mover = &AddSprite(scene.Root(), "kit/controls/back", {.at = {-3, 1}}).Object();
        });
        ASSERT_TRUE(display.Present());
        ASSERT_TRUE(ShowsTheFrame(display.Window(), display.Capture()));

        ASSERT_NO_FATAL_FAILURE(Resize(display, {700, 450}));
        // The first frame finds that the larger image cannot be shared, and the next ones are whole from the start.
        for (int frame = 0; frame < 3; ++frame) {
            mover->localPosition += Vec2{0.6f, -0.3f};
            app.Step();
            ASSERT_TRUE(display.Present());
            ASSERT_FALSE(display.ShowsOnlyChanges()) << "the larger image was shared after all";
            EXPECT_TRUE(ShowsTheFrame(display.Window(), display.Capture())) << "in frame " << frame << " after growing";
        }
    }
}

}  // namespace
}  // namespace pemby
