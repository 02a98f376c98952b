/*
 * Checks which object receives a press, release, click, drag or drop, and in which order. A test
 * lays targets on a canvas, subscribes to the events of interest and plays pointer input through
 * the headless app; the handlers write "name event" lines to a trace, which is then compared.
 * Targets without an offset are centred on the middle of the screen and 100 wide, so that the
 * offsets added to it decide what is hit.
 */
#include <gmock/gmock.h>

#include "platform/input/EventTrigger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EventTriggerType;

constexpr Vec2 kMiddle{640, 360};

class PointerTest : public testing::Test {
protected:
    GameObject& AddTarget(GameObject& parent, const std::string& name, Vec2 at = {}) {
        GameObject& object = AddImage(parent, "", {.at = at, .frame = {{100, 100}}, .raycastTarget = true}).Object();
        object.name = name;
        return object;
    }

    // The line is put together on subscribing, so the object needs its name before this call, and
    // the handler does not touch the object later. A type without an entry in the map makes at()
    // throw.
    void Listen(GameObject& object, std::initializer_list<EventTriggerType> types) {
        static const std::map<EventTriggerType, std::string> names{
            {PointerEnter, "enter"}, {PointerExit, "exit"}, {PointerDown, "down"}, {PointerUp, "up"},
            {PointerClick, "click"}, {BeginDrag, "begin"},  {Drop, "drop"},        {EndDrag, "end"}};
        for (const EventTriggerType type : types) {
            OnPointer(object, type,
                      Unowned([this, line = object.name + " " + names.at(type)] { trace.push_back(line); }));
        }
    }

    // Hands over the lines so far and starts afresh, which lets one test check several gestures.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    Headless app;
    GameObject& canvas = AddCanvas(app.Show([](Scene&) {}).Root()).Object();
};

TEST_F(PointerTest, AWobbleStillClicksButADragGoesToTheListAbove) {
    GameObject& list = AddTarget(canvas, "list");
    Listen(list, {BeginDrag, EndDrag});
    Listen(AddTarget(list, "row"), {PointerDown, PointerUp, PointerClick});

    app.Drag(kMiddle, kMiddle + Vec2{8, 0});
    EXPECT_THAT(Take(), ElementsAre("row down", "row up", "row click"));
    // A move of 8 still counted as a click; 30 is a drag. The row does not listen for drags, so
    // its parent takes over, and the row is released without a click before the list's drag
    // begins.
    app.Drag(kMiddle, kMiddle + Vec2{30, 0});
    EXPECT_THAT(Take(), ElementsAre("row down", "row up", "list begin", "list end"));
}

TEST_F(PointerTest, ADragEndsWithADropOnWhatIsUnderIt) {
    Listen(AddTarget(canvas, "block"), {PointerEnter, PointerExit, PointerUp, PointerClick, BeginDrag, EndDrag});
    Listen(AddTarget(canvas, "slot", {300, 0}), {Drop});
    app.Drag(kMiddle, kMiddle + Vec2{300, 0});
    // Here the pressed object drags itself, so its "up" waits for the real release. The drop goes
    // to what is under the pointer, before the drag ends.
    EXPECT_THAT(Take(), ElementsAre("block enter", "block begin", "block exit", "block up", "slot drop", "block end"));
}

TEST_F(PointerTest, OnlyTheFrontObjectIsHitUnlessItIsClippedOrLetsThePointerThrough) {
    Listen(AddTarget(canvas, "back"), {PointerClick});
    GameObject& window = canvas.AddChild("window");
    window.frame.size = {40, 40};
    window.Add<Clip>();
    Listen(AddTarget(window, "front"), {PointerClick});

    app.Tap(kMiddle);
    // 35 from the middle is inside both targets, which reach to 50, but outside the window, which
    // clips its child at 20.
    app.Tap(kMiddle + Vec2{35, 0});
    // Set on the window, this applies to its child as well, so the tap falls through to the back.
    window.takesPointer = false;
    app.Tap(kMiddle);
    EXPECT_THAT(Take(), ElementsAre("front click", "back click", "back click"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectAndThrow) {
    Listen(AddTarget(canvas, "back"), {PointerUp, PointerClick});
    GameObject& bubble = AddTarget(canvas, "bubble");
    Listen(bubble, {PointerUp, PointerClick, BeginDrag, EndDrag});
    // The object vanishes in the middle of its own press. The rest of the gesture must neither
    // reach its other handlers nor pass to the target behind, and the exception is reported once.
    OnPointer(bubble, PointerDown, Unowned([&] {
                  bubble.DestroyNow();
                  throw std::runtime_error("pop");
              }));
    app.Drag(kMiddle, kMiddle + Vec2{30, 0});
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST_F(PointerTest, APressAndItsReleaseFallIntoDifferentFrames) {
    Input::Send(PointerInput{PointerInput::Phase::Down, {10, 10}});
    // Both are sent before a frame has run. The release, with its position, has to wait for the
    // second frame, or a quick tap would never be seen as held.
    Input::Send(PointerInput{PointerInput::Phase::Up, {90, 10}});
    app.Step();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    app.Step();
    EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
}

TEST_F(PointerTest, AButtonSquashesDuringAPauseAndKeepsItsScaleAndHitArea) {
    int clicks = 0;
    Button& button =
        AddButton(canvas, "ok", "kit/ui/disc", {.frame = {{100, 100}}, .onClick = Unowned([&] { ++clicks; })});
    button.pressSound.clear();
    const auto drawnWidth = [&] { return app.FindPicture("disc")->area.Size().x; };
    Time::SetScale(0);

    // Just inside the edge at 50. Squashed to less than 95, the picture ends before 47.5 and no
    // longer covers the pointer, yet the release must still count as the one click.
    app.Press(kMiddle + Vec2{49, 0});
    EXPECT_LT(drawnWidth(), 95);
    app.Release();
    // The squash multiplies the object's own scale instead of overwriting it: once it has worn
    // off, the width is 100 * 2, even though game time stands still.
    button.Object().localScale = {2, 2};
    app.Wait(0.5f);
    EXPECT_NEAR(drawnWidth(), 200, 0.1f);

    button.interactable = false;
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pemby
