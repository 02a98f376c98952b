/*
 * Drives a scrolling list with simulated fingers and a wheel, then checks which rows were clicked
 * and where the content came to rest. The fixture steps the app once, so that the rows are laid
 * out before a test touches them. Screen y grows upwards: the view spans 160 to 560, and row 0
 * starts around 510. The normalized position is 1 at the top and 0 at the end.
 */
#include "platform/ui/ScrollView.h"

#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextButton.h"
#include "support/Headless.h"

namespace pemby {
namespace {

/// Twenty rows of 100 in a view of 400 in the middle of the screen.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() {
        list.content->Add<ColumnLayout>().fitHeight = true;
        for (int row = 0; row < 20; ++row) {
            AddTextButton(*list.content, "Row", std::to_string(row),
                          {.frame = {{300, 100}}, .onClick = Unowned([this, row] { clicked.push_back(row); })});
        }
        app.Step();
    }

    // Rises as the content moves up towards later rows, and goes below zero when it is pulled past
    // the top.
    float Scrolled() const { return list.content->localPosition.y; }

    // Declared before the app, so that it outlives the buttons whose handlers append to it.
    std::vector<int> clicked;
    Headless app;
    GameObject& canvas = AddCanvas(app.Show([](Scene&) {}).Root()).Object();
    ScrollView& list = AddScrollView(canvas, "Scroll View", {.frame = {{400, 400}}});
};

TEST_F(ScrollViewTest, RowsClickOnlyWhereTheyShowAndNotAfterADrag) {
    app.Tap({640, 510});
    // Below the view's lower edge at 160, where rows exist but are clipped, so nothing may be
    // clicked.
    app.Tap({640, 100});
    list.SetVerticalPosition(0);
    app.Tap({640, 200});
    app.Drag({640, 200}, {640, 170});
    EXPECT_THAT(clicked, testing::ElementsAre(0, 19));
}

TEST_F(ScrollViewTest, AFlingCoastsAndAFingerStopsIt) {
    app.Drag({640, 200}, {640, 500}, 0.2f);
    const float released = Scrolled();
    app.Wait(0.2f);
    EXPECT_GT(Scrolled(), released + 100);
    const float caught = Scrolled();
    app.Press({640, 360});
    app.Wait(0.5f);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, EachMovementTreatsTheEndItsOwnWay) {
    struct Case {
        ScrollMovement movement;
        bool gives;
        bool returns;
    };
    // Unrestricted comes last because it leaves the list out of place; the other two return to the
    // top, where the next case has to start.
    for (const Case& one : {Case{ScrollMovement::Clamped, false, true}, Case{ScrollMovement::Elastic, true, true},
                            Case{ScrollMovement::Unrestricted, true, false}}) {
        list.movement = one.movement;
        app.Drag({640, 500}, {640, 200});
        EXPECT_EQ(Scrolled() < -50, one.gives);
        app.Wait(2);
        EXPECT_EQ(list.NormalizedPosition().y == 1, one.returns);
    }
}

TEST_F(ScrollViewTest, TheWheelScrollsToTheEndAndReportsIt) {
    float reported = 1;
    list.onValueChanged += Unowned([&](Vec2 position) { reported = position.y; });
    app.MoveTo({640, 360});
    Input::Send(WheelInput{{0, -100}});
    app.Step();
    EXPECT_EQ(reported, 0);
}

TEST_F(ScrollViewTest, AGridWrapsItsActiveChildrenAndFitsItsHeight) {
    list.content->Remove(*list.content->Get<Layout>());
    auto& grid = list.content->Add<GridLayout>();
    grid.padding = {.left = 20, .top = 30, .bottom = 5};
    grid.cellSize = {120, 50};
    grid.spacing = {10, 10};
    grid.alignment = Anchor::kTopLeft;
    grid.fitHeight = true;
    list.content->Child(0).SetActive(false);
    list.content->Child(1).SetActive(false);
    app.Step();
    // Eighteen active children in three columns (20 + 3 * 120 + 2 * 10 = 400 wide) make six rows,
    // 385 high.
    EXPECT_EQ(list.content->Size().y, 30 + 6 * 50 + 5 * 10 + 5);
    // With two children skipped, child 6 takes the fifth cell: second row, second column, centred
    // at (210, -115).
    EXPECT_EQ(list.content->Child(6).LocalMatrix().origin, (Vec2{20 + 130 + 60, -30 - 60 - 25}));
}

}  // namespace
}  // namespace pemby
