/*
 * Runs the moving and decorative widgets in a headless app and checks positions, colours and
 * states after set amounts of simulated time. Each test adds its objects under one root that
 * already has a camera, then starts and stops them by broadcasting the IMoving calls or by calling
 * the widget itself. Time passes only through the app's waits and steps, so distances can be
 * worked out from speed and duration. The app and root are shared within a test and built anew for
 * the next, and a test also fails if errors were logged by its end.
 */
#include <gmock/gmock.h>

#include "kit/Instance.h"
#include "kit/widgets/AspectRatioRectifier.h"
#include "kit/widgets/BackgroundRepeater.h"
#include "kit/widgets/BgObj.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/MachineController.h"
#include "kit/widgets/WordSwipeView.h"
#include "platform/draw/Camera.h"
#include "platform/motion/Rig.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::IsEmpty;

class SceneryWidgetsTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(app.TakeErrors(), IsEmpty()); }

    /// 20 units wide, and scrolling one width in 10 seconds.
    BackgroundRepeater& AddStrip() {
        // At 100 pixels a unit the picture is 10 units wide, and the scale of 2 makes it 20. Its
        // centre starts at x = 1.
        SpriteRenderer& picture = AddSprite(root, "", {.at = {1, 0}, .scale = 2, .order = -7});
        picture.sprite = std::make_shared<Sprite>(Sprite{.pixels = {1000, 500}});
        return picture.Object().Add<BackgroundRepeater>();
    }

    Headless app;
    // The root is built after the app because members are initialised in the order of their
    // declaration.
    GameObject& root = app.Show([](Scene& scene) { AddCamera(scene.Root()); }).Root();
};

// The strip moves left at 2 units a second, so 11 seconds take it 22 units from 1 to -21, which is
// the same place as 19 once two widths of 20 are added.
TEST_F(SceneryWidgetsTest, StripsScrollWrapAndStop) {
    GameObject& circular = AddStrip().Object();
    BackgroundRepeater& returning = AddStrip();
    returning.circular = false;
    root.Broadcast(&IMoving::MoveStart);
    app.Wait(11);
    // The second start comes while the strips already move. One stop must still end the motion:
    // another second of it would put the circular strip at 17.
    root.Broadcast(&IMoving::MoveStart);
    root.Broadcast(&IMoving::MoveStop);
    app.Wait(1);
    EXPECT_NEAR(circular.Position().x, 19, 0.01);
    EXPECT_NEAR(returning.Object().Position().x, 0, 0.1);

    // The circular strip has two copies, one width to each side. With the strip at 19 the left
    // copy is centred on -1 and covers -11 to 9, where the strip itself begins, so there is no
    // gap.
    ASSERT_EQ(circular.ChildCount(), 2);
    const auto& left = *circular.Find("child-1")->Get<SpriteRenderer>();
    EXPECT_NEAR(left.WorldBounds().min.x, -11, 0.01);
    EXPECT_NEAR(left.WorldBounds().max.x, 9, 0.01);
    EXPECT_EQ(left.sortingOrder, -7);
}

TEST_F(SceneryWidgetsTest, FullCopiesOfAStripHoldItsChildrenOnceAndMoveAsTheyDo) {
    BackgroundRepeater& strip = AddStrip();
    strip.withChild = true;
    strip.Object().AddChild("tree", {1, 0}).tag = "Tree";
    GameObject& sails = strip.Object().AddChild("mill").AddChild("sails");
    sails.tag = "Sails";
    strip.MoveStart();
    std::vector<float> places;
    for (const GameObject* tree : Scenes::FindWithTag("Tree")) places.push_back(tree->Position().x);
    // The tree is 1 unit inside a strip scaled by 2 and placed at 1, so it stands at 1 + 2 * 1 =
    // 3, and its copies stand 20 to either side. Exactly three trees means that no copy contains
    // another copy.
    EXPECT_THAT(places, testing::ElementsAre(3, -17, 23));

    // Only the original sails are turned, and the copies must follow.
    Tweens::Rotate(sails, 90, 1);
    app.Wait(1.1f);
    std::vector<float> turns;
    for (const GameObject* each : Scenes::FindWithTag("Sails")) turns.push_back(each->rotation);
    EXPECT_THAT(turns, testing::ElementsAre(90, 90, 90));
}

// The machine runs opposite to the scenery: a stop turns it on and a start makes it idle. The
// states are read without a step between, so the change must be immediate.
TEST_F(SceneryWidgetsTest, AMachineWorksWhileTheGameStands) {
    auto& machine = root.AddChild("machine").Add<Animator>(std::make_shared<Rig>(
        Rig::Parse(R"({"parts": [{"name": "root"}], "states": {"idle": {"length": 1}, "on": {"length": 1}}})")));
    machine.Object().Add<MachineController>(machine);
    root.Broadcast(&IMoving::MoveStop);
    EXPECT_EQ(machine.State(), "on");
    root.Broadcast(&IMoving::MoveStart);
    EXPECT_EQ(machine.State(), "idle");
}

TEST_F(SceneryWidgetsTest, TheRectifierKeepsTheChosenEdgeInPlace) {
    // Both views keep the right edge at 8 and the top at 5. A 4:3 screen keeps the width of 16 and
    // needs a height of 12, so the bottom moves to -7; a 2:1 screen keeps the height of 10 and
    // needs a width of 20, so the left moves to -12.
    const std::pair<Vec2, Rect> kCases[] = {{{1024, 768}, {{-8, -7}, {8, 5}}}, {{2000, 1000}, {{-12, -5}, {8, 5}}}};
    for (const auto& [screen, view] : kCases) {
        // The screen is resized before the scene is built, so the rectifier meets the new shape
        // from its start.
        Screen::Resize(screen);
        app.Show([](Scene& scene) { AddCamera(scene.Root()).Object().Add<AspectRatioRectifier>().adaptPosition = 1; });
        EXPECT_LT(Distance(Screen::View().min, view.min) + Distance(Screen::View().max, view.max), 1e-3) << screen.x;
    }
}

TEST_F(SceneryWidgetsTest, APictureFadesToItsAlphaAndAFingerLeavesAtATouch) {
    SpriteRenderer& finger = AddSprite(root, "");
    finger.Object().Add<BgObj>(0.4f);
    finger.Object().Add<FingerGuideController>();
    // The motion loops without end, so it can stop only because the finger is removed, not because
    // it has run out.
    const Tween hint = Tweens::MoveX(finger.Object(), 1, 1).SetLoops(-1);
    app.Wait(2);
    EXPECT_NEAR(finger.color.a, 0.4, 0.02);
    EXPECT_TRUE(finger.Live());
    app.Tap({10, 10});
    EXPECT_FALSE(finger.Live());
    EXPECT_FALSE(hint.Playing());
}

TEST_F(SceneryWidgetsTest, AnAnimatedWordCardFadesInAndIsNamedOnATap) {
    CreateInstance::RunMethod();
    ScrollView& scroll = AddScrollView(root, "Strip", {.frame = {{4, 4}}, .horizontal = true, .vertical = false});
    // Three cards share 12 units in a window 4 wide. Centring the middle one means scrolling 4 of
    // the 8 spare units, hence the position of 0.5 below.
    scroll.content->frame.size.x = 12;
    for (int i = 0; i < 3; ++i) {
        GameObject& card = scroll.content->AddChild("Card");
        // The old text shows that the view clears the names of all the cards, not only the one it
        // presents.
        card.Add<WordSwipeItem>(AddImage(card, ""), AddText(card, "stale"));
    }
    auto& view = root.Add<WordSwipeView>();
    view.wordPanel = scroll.Object();
    view.wordContents = scroll.content;
    view.scrollRect = scroll;
    const auto cards = root.AllInChildren<WordSwipeItem>();

    view.SetSwipeViewAni({"cat", std::make_shared<Sprite>(), Clips::Silence("miaow")}, true, false);
    // Half a second in, the fade is half done, and the card has neither shown its word nor made a
    // sound. Both wait for the click.
    app.Wait(0.5f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0.5, 1e-3);
    EXPECT_NEAR(cards[1]->image->color.a, 0.5, 1e-3);
    for (const WordSwipeItem* card : cards) EXPECT_EQ(card->text->text, "");
    EXPECT_THAT(app.Sounds(), IsEmpty());

    view.OnClickView();
    app.Step();
    EXPECT_EQ(cards[1]->text->text, "cat");
    EXPECT_THAT(app.Sounds(), testing::ElementsAre(testing::Field(&Heard::name, "miaow")));
}

}  // namespace
}  // namespace pemby
