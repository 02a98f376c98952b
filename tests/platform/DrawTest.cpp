/*
 * Draws small scenes offscreen and compares pixels, damaged areas or what can be seen with values
 * worked out by hand. Painted makes sprites from a function of the pixel, DrawTest places them in
 * a white scene, and At captures the screen and reads colours at points of the world. Later tests
 * build their own displays or installations for resizing, hidden changes, broken pictures and
 * photo scaling, and the last one checks the step clock. Rows of a bitmap run down from the top,
 * while world and screen run up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/draw/Damage.h"
#include "platform/draw/Display.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/runtime/StepClock.h"
#include "platform/ui/Canvas.h"
#include "support/Headless.h"
#include "support/Photos.h"
#include "support/TempFolder.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

/// A square sprite of four world units, whose pixels are 0xRRGGBBAA.
SpritePtr Painted(int side, const std::function<std::uint32_t(int x, int y)>& pixel, Insets border = {}) {
    Bitmap bitmap = Bitmap::Transparent(side, side);
    // i counts bytes: pixel i / 4 gets its column and row by division, and the shift takes red,
    // green, blue and alpha in turn. For side 4, byte 5 is the green of pixel (1, 0), shifted by
    // 16.
    for (int i = 0; i < side * side * 4; ++i) {
        bitmap.pixels[size_t(i)] = std::uint8_t(pixel(i / 4 % side, i / 4 / side) >> (24 - i % 4 * 8));
    }
    const TempFolder folder;
    bitmap.SavePng(folder / "painted.png");
    // A copy, so that the size and border set below are those of this sprite alone.
    Sprite sprite = *Sprites::Load(folder / "painted.png", "painted");
    // A side of 16 gives 4 pixels a unit, and so four units across.
    sprite.pixelsPerUnit = float(side) / 4;
    sprite.border = border;
    return std::make_shared<Sprite>(sprite);
}

class DrawTest : public testing::Test {
protected:
    SpriteRenderer& Add(SpritePtr sprite, const SpriteDef& def = {}) {
        SpriteRenderer& renderer = AddSprite(root, "", def);
        renderer.sprite = std::move(sprite);
        return renderer;
    }
    SpriteRenderer& AddSquare(int rgb, SpriteDef def = {}) {
        // The pixels are white, so the colour of the definition is the colour seen.
        def.color = Color::Hex(std::uint32_t(rgb));
        return Add(Painted(4, [](int, int) { return 0xffffffff; }), def);
    }

    /// The colours at points of the world, as 0xRRGGBB.
    std::vector<int> At(const std::vector<Vec2>& points) {
        const Bitmap screen = app.Capture();
        std::vector<int> colours;
        for (const Vec2 point : points) {
            const Vec2 at = Screen::ToScreen(point);
            // Screen y counts from the bottom and bitmap rows from the top, so the row is turned
            // over.
            const std::uint8_t* pixel = screen.At(int(at.x), screen.height - 1 - int(at.y));
            colours.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
        return colours;
    }

    // The view is 10 units high, so a unit is 18 pixels and x reaches about 8.9 to either side.
    Headless app{{.screen = {320, 180}}};
    GameObject& root = app.Show([](Scene& scene) { AddCamera(scene.Root()).background = Palette::kWhite; }).Root();
};

TEST_F(DrawTest, TurnedAndShrunkSpritesHaveNoFringe) {
    // White on white, so anything else is the green of the transparent pixels leaking in.
    const auto disc =
        Painted(64, [](int x, int y) { return std::hypot(x - 32, y - 32) < 28 ? 0xffffffff : 0x00800000; });
    Add(disc, {.at = {-3, 0}, .scale = 2, .rotation = 33});
    Add(disc, {.at = {5, 0}, .scale = 0.3f, .rotation = 10, .color = Palette::kWhite.WithAlpha(0.5f)});
    EXPECT_GE(std::ranges::min(app.Capture().pixels), 253);
}

TEST_F(DrawTest, HeavilyShrunkDetailAveragesOut) {
    Add(Painted(512, [](int x, int) { return x % 4 == 0 ? 0x000000ff : 0xffffffff; }), {.scale = 0.7f});
    // The 512 columns shrink to about 50 pixels. With every fourth one black, the mean is 0.75 *
    // 255 = 191, where picking single columns would give 0 or 255.
    for (const int colour : At({{-1, 0}, {-0.4f, 0}, {0.1f, 0}, {0.5f, 0}, {0.9f, 0}}))
        EXPECT_NEAR(colour & 255, 191, 3);
}

TEST_F(DrawTest, OrderFlipAndClip) {
    // The green square reaches down to y 1 and the next sprite up to 2, so at 1.5 the order
    // decides, not which came first.
    AddSquare(kGreen, {.at = {0, 3}, .order = 1});
    Add(Painted(16, [](int x, int y) { return x < 8 && y >= 8 ? 0xff0000ff : 0x0000ffff; }), {.flipX = true});
    GameObject& window = root.AddChild("Window", {6, 0});
    window.frame = {{2, 2}};
    window.Add<Clip>();
    AddSquare(kRed).Object().SetParent(window, false);
    // Red is painted at the lower left and shows at the lower right. The window ends at y 1,
    // between 0.8 and 1.2.
    EXPECT_THAT(At({{0, 1.5f}, {1, -1}, {-1, -1}, {6, 0.8f}, {6, 1.2f}}),
                ElementsAre(kGreen, kRed, kBlue, kRed, kWhite));
}

TEST_F(DrawTest, ClipsThatDoNotMeetShowNothingOfWhatIsInBoth) {
    // A picture that reaches far out of both, which a clip turned inside out would show between them.
    for (const Vec2 inner : {Vec2{4, 0}, Vec2{0, 3}, Vec2{3, -3}}) {
        // The outer window spans x -3 to -1. With the inner one 4 to the right, that spans 1 to 3,
        // so nothing is in both.
        GameObject& outer = root.AddChild("Outer", {-2, 0});
        outer.frame = {{2, 2}};
        outer.Add<Clip>();
        GameObject& window = outer.AddChild("Inner", inner);
        window.frame = {{2, 2}};
        window.Add<Clip>();
        AddSquare(kRed, {.scale = 6}).Object().SetParent(window, false);
        EXPECT_EQ(std::ranges::min(app.Capture().pixels), 255) << inner.x << ", " << inner.y;
        EXPECT_THAT(app.Look(), IsEmpty()) << inner.x << ", " << inner.y;
        outer.DestroyNow();
    }
}

TEST_F(DrawTest, ARoundClipShowsThePictureOfItsObjectOnlyWithinTheCircle) {
    SpriteRenderer& square = Add(Painted(64, [](int, int) { return 0xffffffff; }), {.color = Color::Hex(kRed)});
    // Its child is not cut.
    AddSquare(kBlue, {.at = {5, 0}}).Object().SetParent(square.Object(), false);
    auto& round = square.Object().Add<RoundClip>(1.5f);
    // (1.3, 1.3) is 1.84 from the middle, beyond the radius although neither coordinate is. With
    // radius 3 the points near the corners, at 2.69, are within.
    EXPECT_THAT(At({{0, 0}, {1.4f, 0}, {0, -1.4f}, {1.3f, 1.3f}, {-1.7f, 0}, {1.9f, -1.9f}, {5, 0}}),
                ElementsAre(kRed, kRed, kRed, kWhite, kWhite, kWhite, kBlue));
    round.radius = 3;
    EXPECT_THAT(At({{1.9f, -1.9f}, {-1.9f, 1.9f}}), ElementsAre(kRed, kRed));
    square.Object().rotation = 30;
    round.radius = 1.5f;
    EXPECT_THAT(At({{1.4f, 0}, {1.3f, 1.3f}}), ElementsAre(kRed, kWhite));
}

TEST_F(DrawTest, MasksCutByTheirShape) {
    auto& mask = root.AddChild("Mask").Add<SpriteMask>();
    mask.sprite = Painted(16, [](int, int y) { return y < 8 ? 0x000000ff : 0; });
    AddSquare(kRed, {.at = {-2, 0}}).maskInteraction = MaskInteraction::VisibleInsideMask;
    AddSquare(kBlue, {.at = {2, 0}}).maskInteraction = MaskInteraction::VisibleOutsideMask;
    const std::vector<Vec2> points{{-3, 1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}, {3, 1}};
    // The mask is opaque only in its upper half, x -2 to 2 and y 0 to 2. Of the red square that
    // leaves (-1, 1), while the blue one loses (1, 1).
    EXPECT_THAT(At(points), ElementsAre(kWhite, kRed, kWhite, kWhite, kBlue, kBlue));
    mask.SetEnabled(false);
    // Without a mask nothing counts as inside and everything as outside.
    EXPECT_THAT(At(points), ElementsAre(kWhite, kWhite, kWhite, kBlue, kBlue, kBlue));
}

TEST_F(DrawTest, SlicesKeepTheirSizeAndFillsCutThem) {
    Image& image = AddImage(AddCanvas(root).Object(), "", {.frame = {Vec2{16, 8} * kCanvasUnit}});
    image.sprite = Painted(32, [](int x, int) { return x < 8 ? 0xff0000ff : 0x0000ffff; }, {10, 10, 10, 10});
    // Eight red pixels, at 8 a unit, keep their width of 1 and end at x -7. Stretched with the
    // picture they would reach -4.
    EXPECT_THAT(At({{-7.2f, 0}, {-6.8f, 0}}), ElementsAre(kRed, kBlue));

    const std::tuple<FillMethod, float, std::vector<int>> cases[] = {
        {FillMethod::Horizontal, 0.5f, {kWhite, kWhite, kBlue, kBlue}},
        {FillMethod::Vertical, 0.5f, {kWhite, kBlue, kBlue, kWhite}},
        {FillMethod::Radial, 0.2f, {kBlue, kWhite, kWhite, kWhite}},
        {FillMethod::Radial, 0.7f, {kBlue, kBlue, kBlue, kWhite}},
    };
    for (const auto& [method, amount, expected] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        // The points go clockwise from the upper right. A radial fill of 0.7 turns 252 degrees
        // from the top, past those at 45, 135 and 225 but not the one at 315.
        EXPECT_EQ(At({{2, 2}, {2, -2}, {-2, -2}, {-2, 2}}), expected) << amount;
    }
}

TEST_F(DrawTest, TextTakesItsColoursAndAMarkHidesItsLetters) {
    Text& text = AddText(root, "l", {.color = Color::Hex(kBlue), .style = {.fontSize = 8}});
    EXPECT_THAT(At({{}}), ElementsAre(kBlue));
    text.text = "<color=red>l";
    EXPECT_THAT(At({{}}), ElementsAre(kRed));
    text.text = "<mark=#00ff00>l";
    EXPECT_THAT(At({{}}), ElementsAre(kGreen));
    text.text = "<color=#00000000>l";
    text.style.outline = 0.1f;
    text.style.outlineColor = Palette::kBlack;
    // The outline takes on the transparency of the letter, so nothing black may remain.
    EXPECT_EQ(std::ranges::min(app.Capture().pixels), 255);
}

TEST_F(DrawTest, OnlyAChangeThatCanBeSeenMakesANewFrame) {
    AddText(root, "still");
    GameObject& far = AddSquare(kRed, {.at = {30, 0}}).Object();
    const SpritePtr movie = Add(Sprites::Stream(400, 400, "movie"), {.at = {5, 0}}).sprite;
    EXPECT_THAT(At({{5, 0}}), ElementsAre(0));
    LabelCache labels;
    const DrawList first = DrawList::OfScenes(labels);
    // The square is off the screen, so turning it leaves nothing to draw.
    far.rotation = 45;
    EXPECT_THAT(DamageBetween(first, DrawList::OfScenes(labels)), IsEmpty());
    movie->texture->SwapFrame({2, 1, {0, 255, 0, 255, 0, 255, 0, 255}});
    EXPECT_THAT(DamageBetween(first, DrawList::OfScenes(labels)), testing::SizeIs(1));
    EXPECT_THAT(At({{5, 0}}), ElementsAre(kGreen));
}

TEST_F(DrawTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingAll) {
    // The mask is one of the things, so its shape can move over the others too.
    std::vector<SpriteRenderer*> things{&root.AddChild("Mask").Add<SpriteMask>()};
    things[0]->sprite = Sprites::Get("kit/ui/disc");
    for (int i = 0; i < 24; ++i) {
        things.push_back(&AddSprite(root, i % 2 ? "kit/controls/back" : "kit/controls/ok", {.scale = 0.7f}));
        things.back()->maskInteraction = MaskInteraction(i % 3);
    }
    for (int frame = 0; frame < 60; ++frame) {
        SpriteRenderer& thing = *Random::Pick(things);
        thing.Object().localPosition = {Random::Range(-6.0f, 6.0f), Random::Range(-3.0f, 3.0f)};
        thing.Object().rotation = Random::Range(0.0f, 360.0f);
        Random::Pick(things)->sortingOrder = Random::Range(0, 3);
        Random::Pick(things)->SetEnabled(frame % 4 != 0);
        app.Capture();
    }
    const Bitmap patched = app.Capture();
    // A new background changes the whole screen, so both captures that follow draw everything, and
    // the last must match what the patches built up.
    Camera::Main()->background = Palette::kInk;
    app.Capture();
    Camera::Main()->background = Palette::kWhite;
    EXPECT_TRUE(app.Capture().pixels == patched.pixels);
}

TEST_F(DrawTest, APictureEndsWithItsLastUser) {
    const std::weak_ptr<Texture> texture = AddSprite(root, "kit/controls/back").sprite->texture;
    app.Capture();
    app.Show([](Scene&) {});
    // The texture need only be let go once the next scene is drawn.
    app.Capture();
    EXPECT_TRUE(texture.expired());
}

TEST_F(DrawTest, APictureComesBackAfterACoverHasHiddenAndReleasedIt) {
    constexpr int kTooLargeToKeep = 1300;
    Add(Painted(kTooLargeToKeep, [](int, int) { return 0xff0000ff; }));
    EXPECT_THAT(At({{0, 0}}), ElementsAre(kRed));
    GameObject& cover = AddSquare(kBlue, {.scale = 5}).Object();
    EXPECT_THAT(At({{0, 0}}), ElementsAre(kBlue));

    // Turned, its bounds still hold the whole screen, but it leaves the corners bare.
    cover.rotation = 45;
    // A square of 16 units turned by 45 degrees covers the points whose |x| + |y| is up to 11.3.
    // The corner at 8.5 + 4.8 = 13.3 lies outside, so what is under the cover must be drawn again.
    cover.localScale = {4, 4};
    EXPECT_NE(At({{8.5f, 4.8f}})[0], kBlue);
    cover.SetActive(false);
    EXPECT_THAT(At({{0, 0}}), ElementsAre(kRed));
}

TEST(BackdropTest, ItIsDecodedAnewForALargerScreen) {
    const auto backdrop = [](Scene& scene) { AddSprite(scene.Root(), "kit/meadow"); };
    const auto grownFrom = [&](Vec2 size) {
        Display display({.size = {1920, 1080}}, Display::Kind::Offscreen);
        Headless app({.screen = size});
        app.Show(backdrop);
        // Drawn once at the first size, so that the larger screen finds the backdrop already
        // decoded.
        display.Capture();
        Screen::Resize({1920, 1080});
        return display.Capture().pixels;
    };
    EXPECT_TRUE(grownFrom({1280, 720}) == grownFrom({1920, 1080}));
}

TEST(HiddenChangeTest, WhatMovesUnderTheOpaqueMiddleOfAPanelIsDrawnOnlyOnceItShows) {
    // Rounded corners, so that the panel is not opaque as a whole; `hole` puts a clear pixel in its middle.
    const auto panel = [](bool hole) {
        return Painted(32,
                       [hole](int x, int y) {
                           // A corner is clear where the distances to the nearest two edges add up
                           // to less than 4.
                           const bool corner = std::min(x, 31 - x) + std::min(y, 31 - y) < 4;
                           return corner || (hole && x == 16 && y == 16) ? 0x00000000 : 0xffffffff;
                       },
                       {10, 10, 10, 10});
    };
    for (const bool hole : {false, true}) {
        Display display({.size = {320, 180}}, Display::Kind::Offscreen);
        Headless app({.screen = {320, 180}});
        GameObject* mover = nullptr;
        Image* cover = nullptr;
        app.Show([&](Scene& scene) {
            AddCamera(scene.Root()).background = Palette::kWhite;
            SpriteRenderer& square = AddSprite(scene.Root(), "", {.scale = 0.5f, .color = Color::Hex(kRed)});
            square.sprite = Painted(4, [](int, int) { return 0xffffffff; });
            mover = &square.Object();
            cover = &AddImage(AddCanvas(scene.Root()).Object(), "", {.frame = {Vec2{10, 6} * kCanvasUnit}});
            cover->sprite = panel(hole);
        });
        ASSERT_TRUE(display.Present());
        // Before and after the move the square stays behind the middle slice of the panel, which
        // reaches 3.75 and 1.75 from the centre.
        mover->localPosition += Vec2{0.3f, 0.2f};
        app.Step();
        EXPECT_EQ(display.Present(), hole) << "a change that can be seen is drawn, and only that";

        cover->Object().SetActive(false);
        app.Step();
        const Bitmap patched = display.Capture();
        // Forces the next capture to draw the whole screen, as a measure for the patched one.
        display.Invalidate();
        EXPECT_TRUE(display.Capture().pixels == patched.pixels) << "the square shows where it is now";
    }
}

TEST_F(DrawTest, LookLeavesOutWhatCannotBeSeen) {
    AddText(root, "covered");
    AddText(root, "peeping", {.at = {2, 0}});
    AddSquare(kRed);
    // The cover of 0.6 lets 0.4 through, enough for the square and the text that peeps out beside
    // it, but this text keeps only 0.2 * 0.4 = 0.08.
    AddText(root, "faint").Object().opacity = 0.2f;
    AddText(root, "away", {.at = {30, 0}});
    // The scene has no mask, so this text is nowhere inside one.
    AddText(root, "masked").maskInteraction = MaskInteraction::VisibleInsideMask;
    Image& cover = AddCover(AddCanvas(root).Object(), Palette::kInk.WithAlpha(0.6f));
    EXPECT_THAT(app.Look(),
                ElementsAre(testing::Field(&Seen::text, "peeping"), testing::Field(&Seen::picture, "painted")));
    cover.color.a = 1;
    EXPECT_THAT(app.Look(), IsEmpty());
}

TEST(PictureTest, ErrorsNameTheFile) {
    const std::string png = Files::Read(Folders::DefaultInstallation() / "pictures/kit/controls/back.png");
    const TempFolder data;
    // "short" has too few fields, "absent" has no row, and "cut" has a full row but a picture that
    // breaks off. That row is enough to place it, so its error comes only when it is drawn, and
    // once for two captures.
    Files::Replace(data / "pictures/index.tsv", "cut\t9\t9\t1\t0.5\t0.5\t0\t0\t0\t0\t0\nshort\t9\n");
    Files::Replace(data / "pictures/cut.png", png.substr(0, 200));
    Headless app({.screen = {64, 36}, .installation = data.path()});
    app.Show([](Scene& scene) {
        for (const char* name : {"absent", "short", "cut"}) AddSprite(scene.Root(), name);
    });
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("absent.png"), HasSubstr("short.png")));
    app.Capture();
    app.Capture();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("cut.png")));

    // In a PNG the width stands at byte 16: ending at 18 cuts through it, and 0x7f as its highest
    // byte makes it over two billion.
    const std::pair<std::string, std::string> cases[] = {
        {"", "neither"},
        {png.substr(0, 18), "damaged"},
        {"\xff\xd8\xff\xe0", "damaged"},
        {std::string(png).replace(16, 1, "\x7f"), "too large"},
        {"\xff\xd8\xff\xc0\x01\x01\x08\xff\xff\xff\xff", "too large"},
    };
    for (const auto& [bytes, why] : cases) {
        EXPECT_THAT([&bytes = bytes] { Sprites::Decode(bytes, "apple"); },
                    ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("apple"), HasSubstr(why))));
    }
}

/// A photo whose left half shows only half through. The file has it as straight alpha, which the bitmap is then.
Bitmap HalfClear(Bitmap photo) {
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width / 2; ++x) photo.At(x, y)[3] = 128;
    }
    return photo;
}

TEST(PictureTest, APhotoIsDecodedNoLargerThanItIsShownAndKeepsItsSizeInTheWorld) {
    const TempFolder folder;
    const auto png = [&](const Bitmap& bitmap) {
        bitmap.SavePng(folder / "picture.png");
        return Files::Read(folder / "picture.png");
    };
    const int largest = Sprites::kLargestSide;
    struct Case {
        const char* name;
        std::string bytes;
        Vec2 full;
        Vec2 decoded;
        bool opaque = true;
    };
    const Case cases[] = {
        {"a wide JPEG", JpegOf(Photo()), {kCameraWidth, kCameraHeight}, {float(largest), 0.75f * float(largest)}},
        {"a tall PNG",
         png(Photo({.width = kCameraHeight, .height = kCameraWidth})),
         {kCameraHeight, kCameraWidth},
         {0.75f * float(largest), float(largest)}},
        {"a half clear PNG",
         png(HalfClear(Photo())),
         {kCameraWidth, kCameraHeight},
         {float(largest), 0.75f * float(largest)},
         false},
        {"a PNG that just fits",
         png(Photo({.width = largest, .height = 90})),
         {float(largest), 90},
         {float(largest), 90}},
        {"a PNG a pixel wider",
         png(Photo({.width = largest + 1, .height = 90})),
         {float(largest + 1), 90},
         {float(largest), 90}},
        {"a JPEG a pixel taller",
         JpegOf(Photo({.width = 90, .height = largest + 1})),
         {90, float(largest + 1)},
         {90, float(largest)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpritePtr sprite = Sprites::Decode(c.bytes, "photo");
        EXPECT_EQ(sprite->pixels, c.decoded);
        // A photo shows 100 of its own pixels a unit, however small it is decoded. The tolerance
        // is half a decoded pixel.
        EXPECT_NEAR(sprite->Size().x, c.full.x / 100, 0.5f / sprite->pixelsPerUnit);
        EXPECT_NEAR(sprite->Size().y, c.full.y / 100, 0.5f / sprite->pixelsPerUnit);
        EXPECT_EQ(sprite->texture->Opaque(), c.opaque);

        // Each pixel is the mean of the part of the photo that it covers, which in a ramp is the colour at its middle.
        const Bitmap pixels = Sprites::ReadPixels(*sprite);
        ASSERT_EQ(Vec2(float(pixels.width), float(pixels.height)), c.decoded);
        for (const Vec2 at : {Vec2{0.1f, 0.2f}, {0.5f, 0.5f}, {0.7f, 0.9f}, {0.95f, 0.05f}}) {
            const int x = int(at.x * float(pixels.width));
            const int y = int(at.y * float(pixels.height));
            const std::uint8_t* pixel = pixels.At(x, y);
            const auto ramp = [](int at, int of, float full) {
                // The middle of a decoded pixel, in pixels of the photo. At half size, pixel 0
                // covers 0 and 1 and gives 0.5 * 2 - 0.5 = 0.5.
                const float middle = (float(at) + 0.5f) * full / float(of) - 0.5f;
                return 255 * middle / (full - 1);
            };
            const bool clear = !c.opaque && at.x < 0.5f;
            // The pixels read back have their colour multiplied by alpha: a blue of 128 becomes
            // about 64.
            const float seen = clear ? 128.0f / 255 : 1;
            EXPECT_NEAR(pixel[0], seen * ramp(x, pixels.width, c.full.x), 3) << at.x << ", " << at.y;
            EXPECT_NEAR(pixel[1], seen * ramp(y, pixels.height, c.full.y), 3) << at.x << ", " << at.y;
            EXPECT_NEAR(pixel[2], seen * 128, 3) << at.x << ", " << at.y;
            EXPECT_EQ(pixel[3], clear ? 128 : 255) << at.x << ", " << at.y;
        }
    }
}

TEST(StepClockTest, SixtyStepsASecondAtAnyFrameRateAndNoRaceAfterAStall) {
    using namespace std::chrono_literals;
    const StepClock::Clock::time_point start;
    for (const auto frame : {7ms, 16ms, 45ms}) {
        StepClock clock(start);
        int steps = 0;
        for (auto now = start; now < start + 10s; now += frame) steps += clock.TakeDue(now);
        EXPECT_NEAR(steps, 600, 2);
        // Fifty seconds owe 3000 steps. Only the limit is given, and the second call shows that
        // the rest is dropped.
        EXPECT_EQ(clock.TakeDue(start + 60s), StepClock::kMaxCatchUp);
        EXPECT_EQ(clock.TakeDue(start + 60s), 0);
    }
}

}  // namespace
}  // namespace pemby
