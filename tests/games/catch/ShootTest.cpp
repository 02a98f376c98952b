/*
 * Plays a shooting lesson with presses and checks the targets, the ball, the sounds and how long
 * an answer holds the game. Coming lets the stream run until a target of the wanted kind is near
 * the ball's column, and the test shoots at once, before it moves on. The helpers read the game
 * through its static instance, so Launch has to come first.
 */
#include "RunnerFixture.h"
#include "games/catch/shoot/Ball.h"
#include "games/catch/shoot/GameManager.h"
#include "games/catch/shoot/TargetObj.h"

namespace pemby::Shoot {
namespace {

constexpr const char* kScene = "*_Shoot_Word_To_Pic_G";

GameManager& Game() {
    return *GameManager::inst;
}

std::vector<TargetObj*> Row() {
    return Game().Object().AllInChildren<TargetObj>();
}

Vec2 BallAt() {
    return Game().ball->Object().Position();
}

bool MayShoot() {
    return Game().gameState() == GameState::PLAY;
}

class ShootTest : public RunnerFixture {
protected:
    /// Waits for a right or a wrong target to come up to the ball.
    TargetObj& Coming(bool right) {
        // A match lies between 0.6 and 0.8; when two fit in one frame, the later in the row is
        // taken.
        Ref<TargetObj> coming;
        TimeUntil([&] {
            for (TargetObj* target : Row()) {
                const bool near = std::abs(target->Object().Position().x - 0.7f) < 0.1f;
                if (near && Game().Accepts(target->word) == right) coming = target;
            }
            return bool(coming);
        });
        return *coming;
    }
};

TEST_F(ShootTest, TheTargetsRepeatOneOrderAtAnEvenGap) {
    Launch(kScene, {{"word", {"cat", "dog", "pig"}}});
    app.Wait(12);
    const std::vector<TargetObj*> row = Row();
    ASSERT_GE(row.size(), 6U);
    for (size_t i = 3; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->word.name, row[i - 3]->word.name);
        EXPECT_NE(row[i]->word.name, row[i - 1]->word.name);
        EXPECT_NEAR(row[i]->Object().Position().x - row[i - 1]->Object().Position().x, Game().speedDf, 0.05f);
    }
}

TEST_F(ShootTest, AShotFollowsTheArrowAndComesBackWhenItMeetsNothing) {
    Launch(kScene);
    const Vec2 spot = BallAt();
    app.Press(Child::At(spot));
    app.Wait(0.4f);
    app.Release();
    const float degrees = Game().ball->shootMg->nowAngle;
    EXPECT_NEAR(degrees, -20, 2);
    const Vec2 from = BallAt();
    app.Wait(0.5f);
    // Three units up in half a second is six a second. At -20 degrees the sideways part is 20 *
    // 0.02 * 3 = 1.2.
    EXPECT_LT(Distance(BallAt() - from, Vec2{-degrees * 0.02f, 1} * 3), 0.01f);

    EXPECT_LT(TimeUntil([&] { return MayShoot() && BallAt() == spot; }), 2);
}

TEST_F(ShootTest, OnlyTheFirstContactOfAShotCounts) {
    Launch(kScene);
    const std::string word = Coming(true).word.name;
    app.Tap(Child::At(BallAt()));
    TimeUntil([] { return Game().ball->isCk(); });
    const std::vector<TargetObj*> row = Row();
    // The shot is already spent on the right target, so laying a wrong one on the ball must change
    // neither the cheer nor the count.
    const auto wrong = std::ranges::find_if(row, [&](TargetObj* target) { return target->word.name != word; });
    (*wrong)->Object().SetPosition(BallAt());

    ExpectCheerWordAndCandy(word);
    EXPECT_NEAR(TimeUntil(MayShoot), 2, kFrame);
    EXPECT_EQ(Game().count->count(), 2);
}

TEST_F(ShootTest, AHitThatFollowsATeachersStepStillHoldsTheBall) {
    Launch("*_Shoot_*_M");
    Coming(true);
    app.Tap(Child::At(BallAt()));
    // The step falls between the shot and its contact.
    Game().count->ReplayCount();
    TimeUntil([] { return Game().ball->isCk(); });
    EXPECT_FALSE(MayShoot());
}

TEST_F(ShootTest, AfterAWrongHitTheNextShotLeavesFromTheSpotAtOnce) {
    Launch(kScene);
    const Vec2 spot = BallAt();
    Coming(false);
    app.Tap(Child::At(spot));
    TimeUntil(MayShoot);
    const Heard oops = Latest("wrong_");
    EXPECT_NEAR(Time::Unscaled() - oops.time, oops.length + 0.5, kFrame);

    app.Tap(Child::At(spot));
    app.Wait(0.25f);
    // At six units a second, 0.25 s makes 1.5, which leaves no room for a delay before the shot.
    EXPECT_NEAR(BallAt().y - spot.y, 1.5f, 0.15f);
    EXPECT_EQ(Game().count->count(), 1);
}

}  // namespace
}  // namespace pemby::Shoot
