#include "RunnerPlay.h"
#include "games/catch/rolling_object/GameManager.h"
#include "games/catch/rolling_object/MoveManager.h"
#include "games/catch/rolling_object/PlayerMgr.h"
#include "games/catch/rolling_object/StageManager.h"

namespace pemby::RollingObject {
namespace {

constexpr double kFrame = RunnerPlay::kFrame;
constexpr const char* kScene = "*_RollingObject_PHONICS_IMAGE_G";

GameManager& Game() {
    return *GameManager::inst;
}

GameObject& Zone() {
    return *Game().moveManager->Azone;
}

const std::vector<Ref<TargetObj>>& Seats() {
    return Zone().Get<StageManager>()->targetObjs;
}

bool IsRight(const Ref<TargetObj>& seat) {
    return Game().Accepts(seat->word.name);
}

bool IsArmed(const Ref<TargetObj>& seat) {
    return seat->isChack;
}

std::function<bool()> In(GameState state) {
    return [state] { return Game().gameState() == state; };
}

/// Starts the walk when a right or a wrong seat is at the very foot of the wheel.
void SetOff(RunnerPlay& app, bool right) {
    app.SecondsUntil([&] {
        return std::ranges::any_of(Seats(), [&](const Ref<TargetObj>& seat) {
            const Vec2 fromHub = seat->Object().Position() - seat->Object().Parent()->Position();
            return IsRight(seat) == right && fromHub.y < 0 && std::abs(fromHub.x) < 0.1f;
        });
    });
    app.TapPicture("go");
}

TEST(RollingObjectTest, TheRightSeatSaysTheWordAndBringsTheNextStage) {
    RunnerPlay app(kScene);
    const std::string word = Game().wordInfo[0].audio->name;
    SetOff(app, true);
    app.SecondsUntil(In(GameState::REVIEW));
    EXPECT_NEAR(app.SecondsUntil(In(GameState::WAIT)), app.Latest(word).length + 0.5, kFrame);
    EXPECT_EQ(RunnerPlay::Candies(), 1);

    const float way = Zone().Position().x + 16.2f;
    EXPECT_NEAR(app.SecondsUntil(In(GameState::READY)), way / (Game().moveManager->xForce * 6), kFrame);
    EXPECT_EQ(Game().count->count(), 2);
}

TEST(RollingObjectTest, AWrongSeatDisarmsTheWheelUntilTheWalkerIsBack) {
    RunnerPlay app(kScene);
    SetOff(app, false);
    app.SecondsUntil(In(GameState::READY));
    EXPECT_TRUE(std::ranges::none_of(Seats(), IsArmed));
    EXPECT_NEAR(app.SecondsUntil([] { return std::ranges::all_of(Seats(), IsArmed); }), 1.8, kFrame);
    EXPECT_EQ(Zone().Position().x, 0);
}

TEST(RollingObjectTest, AHammerThatIsDownKnocksTheWalkerOut) {
    RunnerPlay app(kScene);
    SetOff(app, true);
    app.SecondsUntil([] { return Game().count->count() == 2; });
    app.SecondsUntil([&] { return app.FindPicture("mallet").value().rotation < -22; });
    app.TapPicture("go");
    EXPECT_LT(app.SecondsUntil([] { return Game().playerMgr->PS == Catch::PlayerState::Crash; }), 0.8);
    EXPECT_TRUE(app.Logged("장애물 입니다."));
}

TEST(RollingObjectTest, AnObstacleSeatSetsTheStageBackWithoutStoppingIt) {
    RunnerPlay app(kScene);
    for (const Ref<TargetObj>& seat : Seats()) seat->objtype = Catch::ObjType::Obstacle;
    app.TapPicture("go");
    app.SecondsUntil([&] { return app.Logged("예문 장애물 입니다."); });
    EXPECT_EQ(Zone().Position().x, 0);
    EXPECT_EQ(Game().gameState(), GameState::PLAY);
}

TEST(RollingObjectTest, TheRightLetterIsAlwaysOnTheWheel) {
    RunnerPlay app("*_RollingObject_IMAGE_PHONICS_FIRST_G");
    for (int deal = 0; deal < 40; ++deal) {
        Game().count->ReplayCount();
        EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1);
    }
}

TEST(RollingObjectTest, AListThatIsShorterThanTheWheelStillSeatsItsAnswer) {
    for (const char* scene : {kScene, "*_RollingObject_SOUND_IMAGE_G"}) {
        const RunnerPlay app(scene, {"cat"});
        EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1) << scene;
    }
}

TEST(RollingObjectTest, AWalkThatMeetsNothingEndsAndMayBeTriedAgain) {
    RunnerPlay app(kScene);
    Game().StopChack();
    app.TapPicture("go");
    app.SecondsUntil(In(GameState::READY));
    SetOff(app, true);
    app.SecondsUntil([] { return RunnerPlay::Candies() == 1; });
}

TEST(RollingObjectTest, AStartDuringAPauseLeavesTheButtonWorking) {
    RunnerPlay app("*_RollingObject_*_M");
    for (const char* button : {"pause", "go", "play", "go"}) app.TapPicture(button);
    EXPECT_EQ(Game().gameState(), GameState::PLAY);
}

TEST(RollingObjectTest, ItsOwnEndingFollowsTheWalkOffAndOutlastsTheQuestionByASecond) {
    RunnerPlay app("L3*_RollingObject_SOUND_IMAGE_G", {"cat"});
    SetOff(app, true);
    app.SecondsUntil(In(GameState::END));
    EXPECT_NEAR(app.SecondsUntil([&] { return app.FindPicture("trophy").has_value(); }), 2, kFrame);
    EXPECT_NEAR(app.SecondsUntil([] { return !GameManager::inst; }), app.Latest("cat").length + 1, 3 * kFrame);
}

}  // namespace
}  // namespace pemby::RollingObject
