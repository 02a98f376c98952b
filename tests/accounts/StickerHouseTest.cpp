/*
 * Plays with the sticker house through the pointer alone, on a wide and on a narrower screen. A
 * picture is dragged from the list to the middle, where it becomes a child of the house, and its
 * handles then scale, turn, mirror or delete it. Positions are taken from what is drawn, so the
 * tests do not depend on the layout of either screen.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

class StickerHouseTest : public testing::TestWithParam<Vec2> {
protected:
    Vec2 CentreOf(std::string_view picture) { return app.FindPicture(picture).value().Centre(); }

    /// Drags the list's picture to the middle of the screen.
    Ref<GameObject> Place(std::string_view picture) {
        const Vec2 from = CentreOf(picture);
        app.Press(from);
        // Pulled sideways out of the list first, since a drag along the list would scroll it.
        app.MoveTo(from - Vec2{200, 0}, 0.1f);
        app.MoveTo(middle, 0.2f);
        app.Release();
        return Scenes::Find("StickerHouse")->Child(0);
    }

    Vec2 middle = GetParam() / 2;
    HeadlessApp app{{.firstScene = "StickerHouse", .screen = GetParam()}};
};

TEST_P(StickerHouseTest, AStickerIsPlacedMovedScaledTurnedMirroredAndDeleted) {
    const Ref<GameObject> cat = Place("cat");
    app.Drag(middle, middle + Vec2{-50, 0});
    // The later drags are measured from the sticker's centre, so middle has to move with it.
    middle.x -= 50;
    EXPECT_LT(cat->Position().x, -0.5f);

    app.Tap(CentreOf("flip"));
    app.Drag(CentreOf("scale"), {middle.x + 100, 1});
    // Pulled far out the size ends at 2, pulled close at 0.5. The minus on x is the mirroring,
    // which scaling must keep.
    EXPECT_EQ(cat->localScale, (Vec2{-2, 2}));
    app.Drag(CentreOf("scale"), middle + Vec2{10, -10});
    EXPECT_EQ(cat->localScale, (Vec2{-0.5f, 0.5f}));

    const Vec2 arm = CentreOf("rotate") - middle;
    // Swapping the parts and negating one turns the arm by a quarter at the same length: (30, 40)
    // becomes (40, -30).
    app.Drag(middle + arm, middle + Vec2{arm.y, -arm.x});
    EXPECT_NEAR(cat->rotation, -90, 1);

    // The handles go after about two seconds, and a tap on the sticker brings them back.
    app.Wait(2.1f);
    EXPECT_FALSE(app.FindPicture("delete"));
    app.Tap(middle);
    app.TapPicture("delete");
    EXPECT_FALSE(cat);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_P(StickerHouseTest, TheNameChoosesTheHandles) {
    Place("Deco_star");
    EXPECT_TRUE(app.FindPicture("delete"));
    EXPECT_FALSE(app.FindPicture("scale") || app.FindPicture("rotate") || app.FindPicture("flip"));
}

TEST_P(StickerHouseTest, ADragAlongTheListScrollsItAndOneThatEndsOnItPlacesNothing) {
    const Vec2 cat = CentreOf("cat");
    app.Drag(cat, cat - Vec2{40, 0});
    app.Drag(CentreOf("Deco_star"), CentreOf("teddy"));
    EXPECT_FALSE(app.FindPicture("teddy"));
    EXPECT_EQ(Scenes::Find("StickerHouse")->ChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, StickerHouseTest, testing::Values(Vec2{1280, 720}, Vec2{1024, 768}));

}  // namespace
}  // namespace pemby
