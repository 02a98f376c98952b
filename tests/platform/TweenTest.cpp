/*
 * Runs tweens on the app's fixed clock of 60 steps a second and checks values at chosen frames. A
 * tween is started and configured in one chained statement, then advances as the app steps.
 * Completions are counted through the fixture, and errors thrown in them are collected from the
 * app's log.
 */
#include "platform/motion/Tween.h"

#include <gmock/gmock.h>

#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public testing::Test {
protected:
    Function Count() {
        return Unowned([this] { ++completions; });
    }

    // Declared before the app, so that the counter is still there for callbacks held by tweens
    // until the app ends.
    int completions = 0;
    Headless app;
    Scene& scene = app.Show([](Scene&) {});
    GameObject& cat = scene.Add("cat");
};

TEST_F(TweenTest, EndsOnItsGoalAfterExactlyItsFrames) {
    // The long run shows up rounding that adds up over many steps. OutBack overshoots, so the
    // exact goal must be set at the end.
    for (const int frames : {1, 6, 18, 42, 60, 661}) {
        completions = 0;
        const Vec2 goal{0.1f * float(frames), -0.7f};
        Tweens::Move(cat, goal, float(frames) / 60).SetEase(Ease::OutBack).OnComplete(Count());
        app.Step(frames - 1);
        EXPECT_EQ(completions, 0) << frames;
        app.Step();
        EXPECT_EQ(completions, 1) << frames;
        EXPECT_EQ(cat.Position(), goal);
        EXPECT_FALSE(Tweens::IsTweening(cat));
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndWaitsOutAPause) {
    Tweens::MoveX(cat, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens::Fade(cat, 0, 1).IgnorePause();
    app.Wait(0.25f);
    // Moved during the delay: the tween has to start from 6, not from where the cat stood when it
    // was created.
    cat.SetX(6);
    app.Wait(0.25f);
    Time::SetScale(0);
    // The fade has half a second left and finishes during the pause, while the move stands still.
    app.Wait(2);
    EXPECT_EQ(cat.opacity, 0);
    Time::SetScale(1);
    app.Wait(0.5f);
    // Half of the way from 6 to 10.
    EXPECT_NEAR(cat.Position().x, 8, 1e-3);
}

TEST_F(TweenTest, WithoutADurationSetsAtOnceUnlessDelayed) {
    Tweens::Scale(cat, 2, 0).OnComplete(Count());
    Tweens::Rotate(cat, 90, 0).SetDelay(1);
    EXPECT_EQ(cat.localScale.x, 2);
    EXPECT_EQ(cat.rotation, 0);
    // The value is set at once, but the completion waits for the next step.
    EXPECT_EQ(completions, 0);
    app.Step();
    EXPECT_EQ(completions, 1);
    app.Wait(1);
    EXPECT_EQ(cat.rotation, 90);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        float inSecondRun, atEnd;
    };
    // A quarter into the second run, Restart is at 1 again, Yoyo has come back from 4 to 3, and
    // Incremental has gone on from 4 to 5.
    for (const Case& loop : {Case{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        cat.rotation = 0;
        Tweens::Rotate(cat, 4, 1).SetEase(Ease::Linear).SetLoops(2, loop.type);
        app.Wait(1.25f);
        EXPECT_NEAR(cat.rotation, loop.inSecondRun, 1e-3);
        app.Wait(0.75f);
        EXPECT_EQ(cat.rotation, loop.atEnd);
    }
}

TEST_F(TweenTest, AJumpPeaksHalfWayAndOverlappingShakesComeHome) {
    Tweens::Jump(cat, {4, 0}, 3, 1, 1);
    app.Wait(0.5f);
    EXPECT_LT(Distance(cat.Position(), {2, 3}), 1e-3);
    app.Wait(0.5f);
    Tweens::Shake(cat, {1, 1}, 1);
    app.Step(2);
    EXPECT_GT(Distance(cat.Position(), {4, 0}), 0.5);
    // Starts while the cat is displaced by the first shake. Taking that place as home would leave
    // the cat off (4, 0) for good.
    Tweens::Shake(cat, {1, 1}, 1);
    app.Wait(1);
    EXPECT_LT(Distance(cat.Position(), {4, 0}), 1e-4);
}

TEST_F(TweenTest, ACompletionMayStartKillDestroyAndThrow) {
    GameObject& dog = scene.Add("dog");
    GameObject& hen = scene.Add("hen");
    // Created first, so its completion runs before the dog and the hen reach their goals in the
    // same step. It adds to, kills from and destroys owners in the set of tweens being advanced.
    Tweens::MoveX(cat, 1, 0.5f).OnComplete(Unowned([&] {
        for (int i = 0; i < 50; ++i) Tweens::MoveY(cat, 1, Time::kStep).OnComplete(Count());
        Tweens::Kill(dog);
        hen.DestroyNow();
        throw std::runtime_error("oops");
    }));
    Tweens::MoveX(dog, 1, 0.5f).OnComplete(Count());
    const Tween orphan = Tweens::MoveX(hen, 1, 0.5f).OnComplete(Count());
    app.Wait(0.5f);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("cat: oops")));
    // The handle outlives the hen, and completing it must do nothing.
    orphan.Complete();
    EXPECT_EQ(completions, 0);
    app.Step();
    // Tweens started by a completion take their first step in the next frame, even when they last
    // just one.
    EXPECT_EQ(completions, 50);
    EXPECT_LT(dog.Position().x, 1);
}

}  // namespace
}  // namespace pemby
