#include "RunnerPlay.h"
#include "games/catch/tap_raising/GameManager.h"
#include "games/catch/tap_raising/PlayerMgr.h"
#include "games/catch/tap_raising/TargetObj.h"

namespace pemby::TapRaising {
namespace {

constexpr double kFrame = RunnerPlay::kFrame;
constexpr const char* kStudy = "*_TapRaising_STUDY_G";
const std::vector<std::string> kWords{"cat", "dog", "fish", "hat", "pig"};

GameManager& Game() {
    return *GameManager::inst;
}

GameObject& Flyer() {
    return Game().player->Object();
}

std::vector<TargetObj*> Field() {
    return Game().Object().AllInChildren<TargetObj>();
}

/// Waits for the next thing to be sent, with the flyer out of everything's way.
TargetObj& NextSent(RunnerPlay& app) {
    Flyer().Get<Collider>()->SetEnabled(false);
    const auto newest = [] { return Field().empty() ? nullptr : Ref<TargetObj>(Field().back()); };
    const Ref<TargetObj> before = newest();
    app.SecondsUntil([&] { return newest() && newest() != before; });
    return *newest();
}

/// Puts the next thing that `fits` in the flyer's way.
void FlyInto(RunnerPlay& app, const std::function<bool(const TargetObj&)>& fits) {
    Ref<TargetObj> target = NextSent(app);
    while (!fits(*target)) target = NextSent(app);
    app.Step();
    target->Object().SetPosition(Flyer().Position());
    Flyer().Get<Collider>()->SetEnabled(true);
    app.SecondsUntil([] { return Game().gameState() == GameState::WAIT; });
}

bool IsRight(const TargetObj& target) {
    return Game().Accepts(target.word);
}

TEST(TapRaisingTest, ThreeBoxesAndAnObstacleRepeatAtAnEvenPace) {
    RunnerPlay app(kStudy, kWords);
    std::vector<std::string> sent{Field().at(0)->Object().name, NextSent(app).Object().name};
    for (double last = Time::Unscaled(); sent.size() < 8; last = Time::Unscaled()) {
        sent.push_back(NextSent(app).Object().name);
        EXPECT_NEAR(Time::Unscaled() - last, Game().speedDf / -Game().targetSpeed, kFrame);
    }
    EXPECT_EQ(sent[3], "storm");
    EXPECT_EQ(sent[7], "bee");
    EXPECT_THAT((std::vector{sent[0], sent[1], sent[2], sent[4], sent[5]}), testing::UnorderedElementsAreArray(kWords));
    EXPECT_EQ(sent[6], sent[0]);
}

TEST(TapRaisingTest, TheStreamWrapsRoundWhenAWordLeavesAtItsEnd) {
    RunnerPlay app(kStudy, kWords);
    for (int i = 0; i < 3; ++i) NextSent(app);
    Game().Correct(NextSent(app).word.name);
    EXPECT_FALSE(NextSent(app).word.name.empty());
}

TEST(TapRaisingTest, ATapLiftsForAFifthOfASecondWhichASecondTapDoesNotExtend) {
    RunnerPlay app(kStudy);
    app.SecondsUntil([] { return Game().player->PS == Catch::PlayerState::Play; });
    app.Wait(1);
    const float low = Flyer().Position().y;
    EXPECT_NEAR(low, -1.8f, 0.04f);
    app.Tap(Child::At({0, -2}));
    app.Tap(Child::At({0, -2}));
    float high = low;
    for (int frame = 0; frame < 30; ++frame, app.Step()) high = std::max(high, Flyer().Position().y);
    EXPECT_NEAR(high - low, 7.2f * 0.2f, 0.13f);
}

TEST(TapRaisingTest, ARightBoxFillsTheBlankAndLeadsToTheNextRound) {
    RunnerPlay app("*_TapRaising_BLANK_ALPHABET_G");
    const std::string letter = Game().blankTxt->text;
    EXPECT_EQ(Game().blankTxt->color, Game().blankTxt->Object().Parent()->Get<Drawable>()->color) << "it shows";
    FlyInto(app, IsRight);
    app.ExpectCheerWordAndCandy("p_" + letter);
    EXPECT_EQ(Game().blankTxt->text, "<color=#FF0000>" + letter + "</color>");
    EXPECT_NEAR(app.SecondsUntil([] { return Game().count->count() == 2; }), 2, kFrame);
}

TEST(TapRaisingTest, AnObstacleCostsTwoSecondsAndTheStreamStartsAgain) {
    RunnerPlay app(kStudy);
    FlyInto(app, [](const TargetObj& target) { return target.objtype == Catch::ObjType::Obstacle; });
    EXPECT_NEAR(app.SecondsUntil([] { return Game().gameState() == GameState::PLAY; }), 2, kFrame);
    NextSent(app);
    EXPECT_LE(Field().size(), 2U);
    EXPECT_EQ(RunnerPlay::Candies(), 0);
}

TEST(TapRaisingTest, ATeachersStepDropsTheAnswerUnderWayAndLeavesOneStream) {
    RunnerPlay app("*_TapRaising_*_M");
    FlyInto(app, IsRight);
    app.TapPicture("Next");
    app.Wait(1);
    app.TapPicture("Replay");
    Flyer().Get<Collider>()->SetEnabled(false);
    app.Wait(7);
    EXPECT_EQ(Game().count->count(), 2);
    EXPECT_EQ(Game().player->PS, Catch::PlayerState::Play);
    EXPECT_EQ(Field().size(), 3U);
}

}  // namespace
}  // namespace pemby::TapRaising
