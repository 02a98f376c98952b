/*
 * Runs MonkeyOverFlows once with 4000 events and racing off. Both the lesson and the intro must
 * have received events, so a run stuck before either fails.
 */
#include "support/walk/FlowMonkey.h"

#include <gmock/gmock.h>

#include "shell/screens/common/ScreenNames.h"

namespace pemby {
namespace {

TEST(FlowMonkey, MeetsNoErrorAndNoDeadEndInEitherFlow) {
    const FlowMonkeyResult result = MonkeyOverFlows({.events = 4000, .racing = false});
    EXPECT_THAT(result.eventsByScene, testing::Contains(testing::Key(SceneNames::kLesson)));
    EXPECT_THAT(result.eventsByScene, testing::Contains(testing::Key(SceneNames::kIntro)));
}

}  // namespace
}  // namespace pemby
