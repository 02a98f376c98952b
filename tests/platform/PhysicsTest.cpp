/*
 * Checks contacts, falling and point queries on boxes, circles and polygons in an otherwise empty
 * scene. The boxes note whom they begin and cease to touch in a shared trace, and a test changes
 * positions, shapes or speeds, steps some frames and compares what was noted. Frames last a
 * sixtieth of a second of game time, so the expected frame numbers follow from distance and speed.
 */
#include <gmock/gmock.h>

#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test {
protected:
    /// A box of one unit whose contacts are noted.
    BoxCollider& AddBox(GameObject& parent, const std::string& name, Vec2 at) {
        auto& box = parent.AddChild(name, at).Add<BoxCollider>();
        // "wall+ball" means that the wall was told of the ball's arrival; a minus marks the end of
        // a contact.
        box.onEnter += Unowned([=, this](Collider& other) { trace.push_back(name + "+" + other.Object().name); });
        box.onExit += Unowned([=, this](Collider& other) { trace.push_back(name + "-" + other.Object().name); });
        return box;
    }

    // Empties the trace as it returns it, so that the next call reports just what came later.
    std::vector<std::string> After(int frames) {
        app.Step(frames);
        return std::exchange(trace, {});
    }

    std::vector<std::string> trace;
    Headless app;
    GameObject& root = app.Show([](Scene&) {}).Root();
    BoxCollider& wall = AddBox(root, "wall", {});
    BoxCollider& ball = AddBox(root, "ball", {3.05f, 0});
    Rigidbody& body = ball.Object().Add<Rigidbody>();
};

TEST_F(PhysicsTest, ABodyPassesThroughATriggerAndBothHearOfItInThatFrame) {
    // Overlaps the wall but stays above the ball's path: its lower edge is at 0.65, the ball's
    // upper one at 0.5. Two colliders without a body must not report each other.
    AddBox(root, "bodiless", {-0.5f, 0.9f}).size.y = 0.5f;
    wall.size.y = 2;
    body.velocity = {-6, 0};
    // The ball moves 0.1 a frame and touches at a distance of 1: after 20 frames it is at 1.05,
    // after 21 at 0.95.
    EXPECT_THAT(After(20), IsEmpty());
    EXPECT_THAT(After(1), ElementsAre("wall+ball", "ball+wall"));
    Time::SetScale(0);
    EXPECT_THAT(After(100), IsEmpty());
    Time::SetScale(1);
    // Paused frames do not count, so this ends at frame 60, with the ball at 3.05 - 6 = -2.95.
    EXPECT_THAT(After(39), ElementsAre("wall-ball", "ball-wall"));
    EXPECT_NEAR(ball.Object().Position().x, -2.95, 1e-3);
}

TEST_F(PhysicsTest, ShapesFollowWhateverChangesThem) {
    GameObject& arm = ball.Object().AddChild("arm");
    BoxCollider& hand = AddBox(arm, "hand", {3, 0});
    // Each change comes with whether hand and wall meet afterwards. The values must alternate,
    // since a step that changed nothing would leave the trace empty. The hand starts at x = 6.05;
    // turning the arm by 180 degrees takes it to 0.05, onto the wall.
    const std::pair<std::function<void()>, bool> kSteps[] = {
        {[&] { Tweens::Rotate(arm, 180, 0.1f); }, true},
        {[&] {
             arm.localScale = {-1, 1};
         },
         false},
        {[&] { arm.rotation = 0; }, true},
        {[&] {
             Tweens::Scale(hand.Object(), {1, 0}, 0.1f);
         },
         false},
        {[&] {
             // However thin, a box with some height still meets others; at a height of exactly 0
             // it does not.
             hand.Object().localScale = {1, 1e-6f};
         },
         true},
        {[&] { arm.SetActive(false); }, false},
        {[&] { arm.SetActive(true); }, true},
        {[&] { wall.Object().SetY(2); }, false},
        {[&] { wall.size.y = 5; }, true},
        {[&] { body.SetEnabled(false); }, false},
    };
    for (const auto& [change, meet] : kSteps) {
        change();
        EXPECT_THAT(After(10), meet ? ElementsAre("wall+hand", "hand+wall") : ElementsAre("wall-hand", "hand-wall"));
    }
}

TEST_F(PhysicsTest, GravityDropsASolidBodyOntoASolidFloor) {
    wall.size.x = 20;
    wall.isTrigger = ball.isTrigger = false;
    ball.Object().SetY(8);
    body.gravityScale = 1;
    app.Wait(1);
    // Adding up speed frame by frame can shift a fall of one second by 9.81 / 120, about 0.08,
    // hence the tolerance.
    EXPECT_NEAR(ball.Object().Position().y, 8 - 9.81 / 2, 0.1);
    EXPECT_THAT(After(180), ElementsAre("wall+ball", "ball+wall"));
    // At rest the centres are two half heights apart, 0.5 + 0.5. A bounce would have noted further
    // contacts.
    EXPECT_NEAR(ball.Object().Position().y, 1, 0.03);
    EXPECT_NEAR(body.velocity.y, 0, 1e-3);
}

TEST_F(PhysicsTest, ADestroyedColliderIsNeverHandedOut) {
    AddBox(root, "post", {});
    // Runs after the noting handler, which AddBox subscribed first. With the ball gone, neither
    // its own handler nor the post may hear of the contact.
    wall.onEnter += Unowned([](Collider& other) { other.Object().DestroyNow(); });
    ball.Object().SetX(0);
    EXPECT_THAT(After(5), ElementsAre("wall+ball"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(PhysicsTest, ARoundOutlineOfManyCornersMeetsOthersOnce) {
    std::vector<Vec2> ring;
    for (int degrees = 0; degrees < 360; degrees += 18) {
        ring.push_back(Vec2{std::cos(Radians(float(degrees))), std::sin(Radians(float(degrees)))} * 2);
    }
    root.AddChild("ring", {0, 9}).Add<PolygonCollider>(ring);
    // The bounding boxes overlap here, but the ball's nearest corner is 1.7 * √2 = 2.4 from the
    // ring's centre, outside its radius of 2.
    ball.Object().SetPosition({2.2f, 11.2f});
    EXPECT_THAT(After(1), IsEmpty());
    for (const Vec2 corner : ring) {
        // Circling at a distance of 2.4, the ball reaches in to 1.9 or less and stays in touch, so
        // passing from edge to edge must not count as a new contact.
        ball.Object().SetPosition(Vec2{0, 9} + corner * 1.2f);
        app.Step();
    }
    EXPECT_THAT(trace, ElementsAre("ball+ring"));
}

TEST_F(PhysicsTest, PointTestsNeedNoStep) {
    auto& disc = root.AddChild("disc", {3, 0}).Add<CircleCollider>();
    // The outline has a notch at the top: (0, 4.5) lies in the solid part below it, (0, 5.5) in
    // the gap.
    auto& vee = root.AddChild("vee", {0, 5}).Add<PolygonCollider>(std::vector<Vec2>{{-1, 1}, {0, -1}, {1, 1}, {0, 0}});
    EXPECT_THAT(Physics::OverlapPointAll({3, 0}), ElementsAre(&disc, &ball));
    EXPECT_EQ(Physics::OverlapPoint({3.45f, 0.45f}), &ball);
    EXPECT_EQ(Physics::OverlapPoint({0, 4.5f}), &vee);
    EXPECT_EQ(Physics::OverlapPoint({0, 5.5f}), nullptr);
    wall.Object().rotation = 45;
    // Turned by 45 degrees, the unit box reaches 0.707 along the axis instead of 0.5, and the
    // query sees this without a frame in between.
    EXPECT_EQ(Physics::OverlapPoint({0.65f, 0}), &wall);
    wall.Object().localScale = {};
    EXPECT_EQ(Physics::OverlapPoint({}), nullptr);
}

}  // namespace
}  // namespace pemby
