/*
 * Checks the life of objects and components in a scene: creation, start, coroutines, delayed
 * calls, events, destruction, scene loads and changes of parent. A component called Tracer writes
 * its callbacks to a trace owned by the fixture, and tests compare that trace after stepping
 * frames. Many cases turn on when something happens, at once or in the next frame, so the number
 * of steps between two checks matters.
 */
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Holds a reference to the trace, which therefore has to outlive the component, as its destruction
// is noted too.
class Tracer : public Component {
public:
    explicit Tracer(Trace& trace) : trace_(trace) {}

    void Note(const std::string& what) { trace_.push_back(Object().name + " " + what); }
    void Ring() { Note("rang"); }

    Routine Inner() {
        co_await Seconds(0.5f);
        Note("inner");
    }

    // Awaiting Inner runs it to its end before the second wait begins, so "outer" comes a full
    // second after "began".
    Routine Outer() {
        Note("began");
        co_await Inner();
        co_await Seconds(0.5f);
        Note("outer");
    }

    Routine DestroyItself() {
        co_await NextFrame();
        Object().DestroyNow();
        co_await NextFrame();
        // Must not be reached: the routine ends with its object, at the wait after DestroyNow.
        Note("survived");
    }

protected:
    void OnCreate() override { Note("created"); }
    void Start() override { Note("started"); }
    void OnDestroy() override { Note("destroyed"); }

private:
    Trace& trace_;
};

class SceneTest : public testing::Test {
protected:
    // Steps one frame and clears the trace, so that a test starts with a component already created
    // and started and sees only what it causes itself.
    Tracer& AddTracer(const std::string& name) {
        Tracer& tracer = scene.Add(name).Add<Tracer>(trace);
        app.Step();
        trace.clear();
        return tracer;
    }

    // Comes before the app so that it is destroyed after it, and components torn down with the app
    // can still write.
    Trace trace;
    Headless app;
    Scene& scene = app.Show([](Scene&) {});
};

TEST_F(SceneTest, ASceneIsBuiltWholeThenCreatedThenStartedInBuildOrder) {
    Scene& built = app.Show([&](Scene& next) {
        next.Add("a").Add<Tracer>(trace);
        // Switched off while the scene is being built, it is neither created nor started with the
        // others. Switching it on later creates it at once, but its start waits for the next
        // frame.
        next.Add("late").Add<Tracer>(trace).Object().SetActive(false);
        next.Add("b").Add<Tracer>(trace);
        trace.emplace_back("built");
    });
    EXPECT_THAT(trace, ElementsAre("built", "a created", "b created", "a started", "b started"));

    trace.clear();
    built.Root().Find("late")->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("late created"));
    app.Step();
    EXPECT_THAT(trace, ElementsAre("late created", "late started"));
}

TEST_F(SceneTest, RoutinesNestWaitExactlyAndStandStillInAPause) {
    Tracer& tracer = AddTracer("t");
    tracer.StartCoroutine(tracer.Outer());
    // One frame short of half a second. The pause adds nothing, so a single step afterwards
    // completes the wait, and 30 more complete the second one, with no frame lost in between.
    app.Step(29);
    Time::SetScale(0);
    app.Wait(5);
    EXPECT_THAT(trace, ElementsAre("t began"));
    Time::SetScale(1);
    app.Step();
    EXPECT_THAT(trace, ElementsAre("t began", "t inner"));
    app.Step(30);
    EXPECT_THAT(trace, ElementsAre("t began", "t inner", "t outer"));
}

TEST_F(SceneTest, SwitchingOffEndsRoutinesButNotDelayedCalls) {
    Tracer& tracer = AddTracer("t");
    tracer.StartCoroutine(tracer.Inner());
    tracer.Invoke(&Tracer::Ring, 1);
    // Ends Inner before its half second is over, while the delayed call still comes after one
    // second.
    tracer.Object().SetActive(false);
    app.Wait(2);
    EXPECT_THAT(trace, ElementsAre("t rang"));
}

TEST_F(SceneTest, ARepeatingCallRunsUntilItIsCancelled) {
    Tracer& tracer = AddTracer("t");
    tracer.InvokeRepeating(&Tracer::Ring, 0.5f, 1);
    // Calls fall at 0.5, 1.5 and 2.5 seconds; the last is due just as this wait ends and counts.
    app.Wait(2.5f);
    tracer.CancelInvoke(&Tracer::Ring);
    app.Wait(5);
    EXPECT_EQ(trace.size(), 3);
}

TEST_F(SceneTest, WhatIsDestroyedFallsSilent) {
    const Ref<Tracer> tracer = AddTracer("t");
    Event<> event;
    // The subscription is not removed by hand: once the tracer is gone, raising the event skips
    // it. The Ref turns false, and using it throws.
    event += tracer->Bind(&Tracer::Ring);
    tracer->Invoke(&Tracer::Ring, 1);
    tracer->StartCoroutine(tracer->DestroyItself());
    app.Wait(2);
    event.Raise();
    EXPECT_FALSE(tracer);
    EXPECT_THROW(tracer->Ring(), std::logic_error);
    EXPECT_THAT(trace, ElementsAre("t destroyed"));
}

TEST_F(SceneTest, ACallDueInTheFrameOfDestructionStillRuns) {
    Tracer& tracer = AddTracer("t");
    tracer.Invoke(&Tracer::Ring, 0);
    // Unlike DestroyNow, this takes effect after the delayed calls of the coming frame, so "rang"
    // is noted before "destroyed".
    tracer.Object().Destroy();
    app.Step();
    EXPECT_THAT(trace, ElementsAre("t rang", "t destroyed"));
}

TEST_F(SceneTest, ASubscriberMayRemoveALaterOneWhileTheEventIsRaised) {
    Tracer& first = AddTracer("first");
    Tracer& second = AddTracer("second");
    Event<> event;
    // Two separate Binds of the same object and method count as equal, which is what lets this
    // remove the subscription made below. The removal holds for the raise under way, and the third
    // subscriber is still called.
    event += first.Bind([&] { event -= second.Bind(&Tracer::Ring); });
    event += second.Bind(&Tracer::Ring);
    event += first.Bind(&Tracer::Ring);
    event.Raise();
    EXPECT_THAT(trace, ElementsAre("first rang"));
}

TEST_F(SceneTest, AnErrorNamesItsObjectAndTheFrameGoesOn) {
    Tracer& tracer = AddTracer("t");
    tracer.Invoke([] { throw std::runtime_error("broken"); }, 0);
    tracer.Invoke(&Tracer::Ring, 0);
    app.Step();
    // The message is made of the scene, the object and the text of the exception. The second call,
    // due in the same frame, runs all the same.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Test:t: broken"));
    EXPECT_THAT(trace, ElementsAre("t rang"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndOnlyKeptObjectsSurviveIt) {
    const Ref<Tracer> kept = AddTracer("kept");
    const Ref<Tracer> lost = AddTracer("lost");
    Scenes::DontDestroyOnLoad(kept->Object());
    const auto load = Scenes::Load("Test");
    // Holds the load at 0.9: the old scene lives on untouched until activation is allowed, and the
    // next frame then makes the switch.
    load->allowSceneActivation = false;
    app.Wait(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_THAT(trace, IsEmpty());
    load->allowSceneActivation = true;
    app.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ALoadThatFailsLeavesTheLoadedScenes) {
    const Ref<Tracer> tracer = AddTracer("t");
    // An exception from the builder reaches the caller, whereas an unknown name is reported in the
    // next frame. Either way the present scene stays.
    EXPECT_THROW(app.Show([](Scene&) { throw std::runtime_error("broken"); }, "Broken"), std::runtime_error);
    Scenes::Load("Nowhere");
    app.Step();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_TRUE(tracer);
    EXPECT_EQ(Scenes::Loaded().size(), 1);
}

TEST_F(SceneTest, AnObjectKeepsItsPlaceInTheWorldUnderANewParent) {
    GameObject& panel = scene.Add("panel", {3, 1});
    panel.frame.size = {4, 2};
    panel.localScale = {2, 2};
    panel.rotation = 90;
    GameObject& child = scene.Add("child", {1, 5});
    child.frame = Frame::At(Anchor::kTopRight);
    child.SetParent(panel);
    // One unit along the child's x axis still leads from (1, 5) to (2, 5), so the panel's turn and
    // scale have been cancelled out in the child.
    EXPECT_NEAR(Distance(child.WorldMatrix().Point({1, 0}), {2, 5}), 0, 1e-4);
    // A local position of zero is the anchor itself. The panel's top right corner (2, 1), doubled
    // to (4, 2), turned by 90 degrees to (-2, 4) and moved by (3, 1), is (1, 5).
    child.localPosition = {};
    EXPECT_NEAR(Distance(child.Position(), {1, 5}), 0, 1e-4);
}

}  // namespace
}  // namespace pemby
