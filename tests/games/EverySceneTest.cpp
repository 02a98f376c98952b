// The trials of every game scene of the sample, on one seed or a few. ./dev play, ./dev monkey and ./dev thin run
// them on more.

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "support/play/Trials.h"

namespace pemby {
namespace {

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, IsPlayedToItsEnd) {
    PlayThrough({GetParam()});
}

TEST_P(EveryScene, CanBeFinishedAfterRandomInput) {
    constexpr int kEvents = 400;
    Monkey({GetParam()}, kEvents);
}

TEST_P(EveryScene, IsFinishedOnOddContent) {
    OddContent({GetParam()});
}

TEST_P(EveryScene, IsFinishedOnComposedContent) {
    constexpr int kSeeds = 5;
    const double length = PlayThrough({GetParam()}).seconds;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        try {
            ComposedContent({.scene = GetParam(), .seed = seed}, length);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, EveryScene, testing::ValuesIn(HeadlessApp::ScenesLike("*")),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace pemby
