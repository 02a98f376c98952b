// The sample course as a child comes to it: through the local server, the shelves and the phonics screen.

#include <gmock/gmock.h>

#include <set>

#include "shell/screens/common/ScreenNames.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

TEST(SampleCourse, LevelOnesPhonicsScreensShowEveryGame) {
    constexpr int kBooks = 11;
    Household home;
    Visit& app = home.Start();
    std::set<std::string> shown;
    for (int book = 1; book <= kBooks; ++book) {
        LearnerRoad::OpenBook(app, book);
        app.Choose("phonics");
        app.AwaitScreen(SceneNames::kPhonics);
        app.Step(3);
        EXPECT_THAT(app.LessonPictures(), testing::SizeIs(4)) << "book " << book;
        // A thumbnail is named after its scene.
        for (const std::string& scene : app.LessonPictures()) shown.insert(HeadlessApp::SettingsOf(scene).game);
        app.Choose("back");
        LearnerRoad::AwaitMenu(app, book);
        app.Choose("back");
    }
#define GAME(name, space, backdrop) name,
    const std::set<std::string> games{
#include "app/Games.inc"
    };
#undef GAME
    EXPECT_EQ(shown, games);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemby
