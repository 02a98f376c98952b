/*
 * Drives the paging, slider, scroll list and event widgets with simulated drags and taps on a
 * headless app, and judges them by callbacks, by the saved position or by the item under a point.
 * ShowList builds on ShowCanvas, which shows scene "A" anew, so a test can open several lists in
 * turn. Distances are screen pixels with y upwards, and 72 of them make a world unit.
 */
#include <gmock/gmock.h>

#include "kit/widgets/EventTriggerFunction.h"
#include "kit/widgets/RoundByDragging.h"
#include "kit/widgets/ScrollViewController.h"
#include "kit/widgets/SliderDrag.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Direction = ScrollViewController::Direction;
using Mode = ScrollViewController::Mode;

constexpr Vec2 kMiddle{640, 360};

class WidgetsTest : public testing::Test {
protected:
    GameObject& ShowCanvas() {
        return AddCanvas(app.Show([](Scene&) {}, "A").Root()).Object();
    }

    /// Items of 100, 10 apart and named by their number, in a view of 330 in the middle of the screen.
    ScrollViewController& ShowList(Mode mode, Direction direction, int count, bool remember = false) {
        const bool sideways = direction == Direction::Horizontal;
        ScrollView& view =
            AddScrollView(ShowCanvas(), "B", {.frame = {{330, 330}}, .horizontal = sideways, .vertical = !sideways});
        // Without inertia the content stops where the drag leaves it, so the tests can count in
        // pixels.
        view.inertia = false;
        auto& grid = view.content->Add<GridLayout>();
        grid.spacing = {10, 10};
        grid.constraint = sideways ? GridLayout::Constraint::FixedRowCount : GridLayout::Constraint::FixedColumnCount;
        (sideways ? grid.fitWidth : grid.fitHeight) = true;
        for (int i = 0; i < count; ++i) AddButton(*view.content, std::to_string(i), "");
        auto& list = view.Object().Add<ScrollViewController>();
        list.mode = mode;
        list.direction = direction;
        list.rememberScrollPosition = remember;
        app.Step();
        return list;
    }

    // at(0) throws when nothing lies under the point, so a gap in a list fails the test instead of
    // giving a name.
    static std::string ItemAt(Vec2 screen) { return Raycast(screen).at(0)->name; }

    Headless app;
};

TEST_F(WidgetsTest, OnlyAQuickLongSwipeOverEmptyScreenTurnsThePage) {
    GameObject& canvas = ShowCanvas();
    AddButton(canvas, "Button", "", {.at = {0, 200}});
    // The toy lies in the world, not on the canvas: 3 units down is 216 pixels, so the last case
    // starts on it at y 144.
    canvas.Parent()->AddChild("Toy", {0, -3}).Add<BoxCollider>();
    auto& swipe = canvas.Add<RoundByDragging>();
    std::string trace;
    swipe.startFunction += Unowned([&] { trace += "start"; });
    swipe.nextFunction += Unowned([&] { trace += " next"; });
    swipe.prevFunction += Unowned([&] { trace += " previous"; });

    struct Case {
        Vec2 from;
        float distance;
        float seconds;
        std::string expected;
    };
    // The first two drags turn a page. The third takes too long, the fourth is too short, and the
    // last two begin on the button and the toy, where not even the start is reported.
    for (const Case& one : {Case{kMiddle, -250, 0.8f, "start next"}, Case{kMiddle, 200, 0.2f, "start previous"},
                            Case{kMiddle, -250, 1.2f, "start"}, Case{kMiddle, -150, 0.2f, "start"},
                            Case{{640, 560}, -250, 0.2f, ""}, Case{{640, 144}, -250, 0.2f, ""}}) {
        app.Drag(one.from, one.from + Vec2{one.distance, 0}, one.seconds);
        EXPECT_EQ(std::exchange(trace, ""), one.expected);
    }
}

TEST_F(WidgetsTest, ASeekSliderReportsWhereItWasTakenAndLetGo) {
    auto& drag = AddSlider(ShowCanvas(), "Seek", {.frame = {{440, 60}}, .maxValue = 80}).Object().Add<SliderDrag>();
    std::vector<float> values;
    drag.StartDrag += Unowned([&](float value) { values.push_back(value); });
    drag.EndDrag += Unowned([&](float value) { values.push_back(value); });
    app.Drag({540, 360}, {1200, 100});
    // 20 fits a track from x 440 to 840: (540 - 440) / 400 * 80. The drag ends beyond the track,
    // so the value stops at its maximum.
    EXPECT_THAT(values, ElementsAre(FloatNear(20, 0.01f), 80));
}

TEST_F(WidgetsTest, AnEndlessListComesRoundInBothDirections) {
    for (const auto& [direction, forward] :
         {std::pair{Direction::Horizontal, Vec2{-1, 0}}, std::pair{Direction::Vertical, Vec2{0, 1}}}) {
        ShowList(Mode::Infinite, direction, 6);
        std::string seen;
        for (const float items : {2, 2, 2, -2, -2, -2, -2, -2}) {
            app.Drag(kMiddle, kMiddle + forward * 110 * items, 0.2f);
            seen += ItemAt(kMiddle);
        }
        // Item 1 of 0 to 5 starts in the middle. Two items at a time give 3, 5 and 1, past the
        // end, then 5, 3, 1, 5 and 3 backwards, past the start.
        EXPECT_EQ(seen, "35153153");
    }
}

TEST_F(WidgetsTest, ACarouselCentresItsFirstItemAndThenTheOneDraggedToTheMiddle) {
    ShowList(Mode::Magnetic, Direction::Horizontal, 7);
    EXPECT_EQ(ItemAt(kMiddle), "0");
    app.Drag(kMiddle, kMiddle - Vec2{100, 0});
    EXPECT_EQ(ItemAt(kMiddle), "1");

    ShowList(Mode::Magnetic, Direction::Vertical, 7);
    app.Drag(kMiddle, kMiddle - Vec2{0, 130});
    // Dragging down calls for the item before 0, which is the last. 130 pixels are nearer to one
    // step of 110 than to two.
    EXPECT_EQ(ItemAt(kMiddle), "6");
}

TEST_F(WidgetsTest, ShortAndEmptyListsAreHarmless) {
    for (const Mode mode : {Mode::Infinite, Mode::Magnetic}) {
        for (const int count : {0, 1, 2}) {
            ShowList(mode, Direction::Horizontal, count);
            for (const float distance : {-20, 150, -150}) app.Drag(kMiddle, kMiddle + Vec2{distance, 0});
        }
    }
    EXPECT_FALSE(app.Logged("A:Canvas"));
}

TEST_F(WidgetsTest, AListOpensWhereItWasLeft) {
    ShowList(Mode::Normal, Direction::Vertical, 9, true);
    // Nine items are 980 long, so 650 can be scrolled in a view of 330. With nothing saved the
    // list opens at its lower end, with items 6 to 8 in view.
    EXPECT_EQ(ItemAt(kMiddle), "7");
    app.Drag(kMiddle, kMiddle - Vec2{0, 325});
    app.Show([](Scene&) {}, "Elsewhere");
    // The position is read after another scene has taken over. Half of 650 is 325, and the key
    // joins the scene, the direction and the view's name.
    EXPECT_NEAR(Preferences::GetFloat("AVerticalB"), 0.5f, 0.001f);
    ShowList(Mode::Normal, Direction::Vertical, 9, true);
    EXPECT_EQ(ItemAt(kMiddle), "4");
}

TEST_F(WidgetsTest, EachBindingOfAPictureRunsOnce) {
    GameObject& canvas = ShowCanvas();
    Image& image = AddImage(canvas, "", {.frame = {{100, 100}}, .raycastTarget = true});
    EventTriggerFunction::OnClick(image, nullptr);
    EXPECT_FALSE(image.Object().Get<EventTrigger>());
    int clicks = 0;
    for (int i = 0; i < 2; ++i) EventTriggerFunction::OnClick(image, Unowned([&] { ++clicks; }));
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 2);

    SpriteRenderer& toy = AddSprite(*canvas.Parent(), "", {.at = {5, 0}});
    toy.Object().Add<BoxCollider>();
    EventTriggerFunction::OnDrag(
        toy, toy.Bind([&](const PointerEventData& pointer) { toy.Object().SetPosition(pointer.world); }));
    app.Drag({1000, 360}, {280, 360});
    EXPECT_NEAR(toy.Object().Position().x, -5, 0.01f);
}

}  // namespace
}  // namespace pemby
