// What a real window shows, on an X server of the test's own. Skipped where there is no Xvfb.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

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
    VirtualScreen() {
        int ready[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(ready) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char number[16] = {};
        const ssize_t got = server_ > 0 ? read(ready[0], number, sizeof number - 1) : 0;
        close(ready[0]);
        if (got > 0) display_ = ":" + std::string(number, size_t(got) - (number[got - 1] == '\n' ? 1 : 0));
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
        SDL_SetWindowSize(display.Window(), 400, 260);
        for (int wait = 0; wait < 100 && display.PixelSize() != Vec2{400, 260}; ++wait) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
        ASSERT_EQ(display.PixelSize(), (Vec2{400, 260}));
        Screen::Resize(display.PixelSize());
        movers[0]->localPosition += Vec2{1, 1};
        app.Step();
        ASSERT_TRUE(display.Present());
        EXPECT_EQ(Shown(display.Window()), Colours(display.Capture())) << "after growing";
        EXPECT_TRUE(display.ShowsOnlyChanges());
    }
}

}  // namespace
}  // namespace pemby
