/*
 * Plays a clock game by turning its hands or tapping its signs. Launch gives a lesson a list of
 * times that share the spoken word "clock", so Last("clock") finds whichever time was said latest,
 * and it waits a second before handing over a Child. The tests read the hands back from the
 * screen, count candies and time the bell, and TearDown makes reported errors fail the test.
 */
#include <gmock/gmock.h>

#include "games/choice/time_clock/HandController.h"
#include "support/play/ClockFace.h"

namespace pemby {
namespace {

using namespace ClockFace;

constexpr double kFrame = Time::kStep * 1.01;

class TimeClockTest : public testing::Test {
protected:
    /// Every time is spoken as "clock".
    Child Launch(const std::string& pattern, const std::vector<std::string>& times) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        std::vector<Entry> list;
        list.reserve(times.size());
        for (const std::string& time : times) list.push_back({"word", time, "clock", "clock"});
        app.ReplaceWordList(scene, list);
        app.Launch(scene);
        app.Wait(1);
        return {app, HeadlessApp::SettingsOf(scene), 60};
    }

    Heard Last(const std::string& name) const {
        return *std::ranges::find(app.Sounds().rbegin(), app.Sounds().rend(), name, &Heard::name);
    }

    void TearDown() override { EXPECT_THAT(app.TakeErrors(), testing::IsEmpty()); }

    HeadlessApp app;
};

TEST_F(TimeClockTest, AHandSnapsToTheNearestNumeralAndHalvesToAnEvenOne) {
    // Angles snap to the nearest multiple of 30, from 0 to 330. Halves go to the even numeral: 15
    // is 0.5 steps and gives 0, while 45 is 1.5 and 75 is 2.5, and both give 60. 349 wraps to 0
    // and -20 to 330.
    const std::map<float, int> snaps{{349, 0}, {14, 0}, {15, 0}, {16, 30}, {45, 60}, {75, 60}, {-20, 330}, {752, 30}};
    for (const auto& [angle, snapped] : snaps) EXPECT_EQ(TimeClock::SnappedAngle(angle), snapped) << angle;
}

TEST_F(TimeClockTest, EachHandFollowsTheFingerEvenOverTheOtherAndATeachersClockJudgesNothing) {
    Child child = Launch("*_TimeClock_SET_CLOCK_M", {"3:15"});
    for (const float to : {8.6f, 1.4f, 6.0f, 11.7f, 3.2f}) {
        for (const Hand& hand : {kHour, kMinute}) {
            Turn(child, hand, to);
            // The remainder by 12 makes 12 and 0 the same numeral, as when 11.7 rounds to 12.
            EXPECT_NEAR(std::remainder(Reading(child, hand) - std::round(to), 12), 0, 0.01) << hand.picture << to;
        }
    }
    EXPECT_THAT(child.Said(), testing::IsEmpty());
}

TEST_F(TimeClockTest, ARightSettingCountsOnceHoweverOftenTheHandIsLetGo) {
    Child child = Launch("*_TimeClock_SET_CLOCK_G", {"3:30", "3:30", "3:30"});
    Turn(child, kHour, 5);
    Turn(child, kMinute, 6);
    EXPECT_EQ(child.Candies(), 0);
    Turn(child, kHour, 3);
    const Heard word = Last("clock");
    // 3.3 and 6.3 snap back to 3 and 6, so the clock shows the right time again; with rounds to
    // spare, a second candy would be noticed.
    Turn(child, kHour, 3.3f);
    Turn(child, kMinute, 6.3f);
    EXPECT_EQ(child.Candies(), 1);
    child.WaitUntil([&] { return child.TimesHeard("bell") == 1; });
    EXPECT_NEAR(Last("bell").time - word.time, word.length + 0.5 + 1, 2 * kFrame);
}

TEST_F(TimeClockTest, ARightSignEarnsItsCandyAfterTheWordAndTheNextRoundTwoSecondsLater) {
    Child child = Launch("L3*_TimeClock_CLICK_EXAMPLE_G", {"3:30", "3:30"});
    EXPECT_NEAR(Reading(child, kHour), 3, 0.01);
    EXPECT_NEAR(Reading(child, kMinute), 6, 0.01);
    app.TapText("3 o'clock");
    app.TapText("3 o'clock");
    child.WaitUntil([&] { return child.Candies() == 1; });
    const double candy = child.Now();
    EXPECT_EQ(child.Said().size(), 1U);
    EXPECT_NEAR(candy - Last("clock").time, Last("clock").length + 0.5, kFrame);
    child.WaitUntil([&] { return child.TimesHeard("bell") == 1; });
    EXPECT_NEAR(child.Now() - candy, 2, kFrame);
}

TEST_F(TimeClockTest, InAPauseAndInReviewTheSignsOnlySayTheirTimes) {
    Child child = Launch("*_TimeClock_CLICK_EXAMPLE_M", {"1:00", "2:00", "3:00"});
    const auto tapAll = [&] {
        for (const Shown& sign : Times(child)) child.Tap(sign.Centre());
    };
    app.TapPicture("pause");
    tapAll();
    app.TapPicture("play");
    app.TapText(fmt::format("It's {} o'clock.", std::lround(Reading(child, kHour))));
    child.Wait(4);
    tapAll();
    // Three signs said in the pause, the right one once, and three more in review make 7.
    EXPECT_EQ(child.Said().size(), 7U);
    EXPECT_EQ(child.TimesHeard("right_"), 1);
    EXPECT_EQ(child.TimesHeard("wrong_"), 0);
}

}  // namespace
}  // namespace pemby
