// The trials of every game scene of the sample, on one seed. ./dev play and ./dev monkey run them on more.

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

INSTANTIATE_TEST_SUITE_P(Sample, EveryScene, testing::ValuesIn(HeadlessApp::ScenesLike("*")),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace pemby
