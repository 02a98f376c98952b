#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

/// All that is seen and heard while one list of taps is played into a game.
std::string Transcript(std::uint64_t seed) {
    HeadlessApp app({.seed = seed});
    app.Launch(HeadlessApp::SceneLike("*_Olympic_Word_To_Pic_G"));
    std::string transcript;
    Dice taps(7);
    for (int i = 0; i < 40; ++i) {
        app.Tap({taps.Range(400.0f, 1200.0f), taps.Range(100.0f, 300.0f)});
        app.Wait(0.7f);
        for (const Seen& seen : app.Look()) {
            transcript += fmt::format("{}{} {} {}\n", seen.picture, seen.text, seen.area.min.x, seen.area.max.y);
        }
    }
    for (const Heard& sound : app.Sounds()) transcript += fmt::format("{} {}\n", sound.name, sound.time);
    return transcript;
}

TEST(ReplayTest, OneSeedAndOneListOfInputsGiveTheSameRun) {
    const std::string first = Transcript(5);
    EXPECT_TRUE(first == Transcript(5));
    EXPECT_FALSE(first == Transcript(6));
}

}  // namespace
}  // namespace pemby
