#include <gmock/gmock.h>

#include <ranges>

#include "platform/draw/Camera.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

constexpr std::uint32_t kMagenta = 0xff00ff;
/// Drawn at least this opaque, the picture's colour cannot be mistaken.
constexpr float kOpaqueEnough = 0.9f;

bool LooksMagenta(std::uint32_t colour) {
    constexpr std::uint32_t kFar = 40;
    return (colour >> 16) > 255 - kFar && (colour >> 8 & 255) < kFar && (colour & 255) > 255 - kFar;
}

/// The colour, as 0xRRGGBB, at the share `reach` of the way from the middle of `area` to each of its corners.
std::vector<std::uint32_t> ColoursTowardsCorners(const Bitmap& screen, const Rect& area, float reach) {
    std::vector<std::uint32_t> colours;
    for (const Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        const Vec2 at = Lerp(area.Centre(), corner, reach);
        const std::uint8_t* pixel = screen.At(int(at.x), screen.height - 1 - int(at.y));
        colours.push_back(std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
    }
    return colours;
}

/// The pack picture in front whose object lies below one named `window`.
std::optional<Seen> PictureIn(const HeadlessApp& app, std::string_view window) {
    const std::vector<Seen> all = app.Look();
    for (const Seen& seen : all | std::views::reverse) {
        if (seen.builtIn || seen.picture.empty() || !seen.object) continue;
        for (const GameObject* at = seen.object.Get(); at; at = at->Parent()) {
            if (at->name == window) return seen;
        }
    }
    return std::nullopt;
}

TEST(RoundWindowTest, AnOpaqueSquarePictureShowsOnlyWithinTheCircle) {
    struct Case {
        const char* scene;
        const char* window;
        const char* tapFirst;  ///< In the window named here, to get to the one looked at.
        float outsideCircle;   ///< Of the way to a corner of the picture.
    };
    for (const auto& [pattern, window, tapFirst, outside] : std::vector<Case>{
             {"*_FlashCardPhonics_REVIEW_*", "Letter", nullptr, 0.93f},
             {"*_FlashCardPhonics_REVIEW_*", "Title Card", "Letter", 0.93f},
             {"*_Present_IMAGE_IMAGE_G", "Wreath", nullptr, 0.96f},
         }) {
        SCOPED_TRACE(window);
        HeadlessApp app;
        const std::string scene = HeadlessApp::SceneLike(pattern);
        app.PaintPictures(scene, Color::Hex(kMagenta));
        app.Launch(scene);
        if (tapFirst) {
            ASSERT_TRUE(app.WaitUntil([&] { return PictureIn(app, tapFirst).has_value(); }, 10));
            app.Tap(PictureIn(app, tapFirst)->Centre());
        }
        std::optional<Seen> seen;
        ASSERT_TRUE(
            app.WaitUntil([&] { return (seen = PictureIn(app, window)) && seen->color.a >= kOpaqueEnough; }, 20));
        const Bitmap screen = app.Capture();
        EXPECT_THAT(ColoursTowardsCorners(screen, seen->area, 0.5f), testing::Each(testing::Truly(LooksMagenta)));
        EXPECT_THAT(ColoursTowardsCorners(screen, seen->area, outside),
                    testing::Each(testing::Not(testing::Truly(LooksMagenta))));
    }
}

}  // namespace
}  // namespace pemby
