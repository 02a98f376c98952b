// The sample course as a child comes to it: through the local server, the phonics screens and the game boxes.

#include <gmock/gmock.h>

#include <set>

#include "platform/core/Strings.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

// Walks the sample content twice, once through the screens of level 1 and once through the store
// for the books of four levels, and compares what is offered with the full list of games or
// scenes. Both walks collect as they go and compare at the end, so a game that no book offers is
// noticed as well as a wrong one.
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
// Games.inc is a list of GAME entries. Defining the macro to yield the name and a comma turns the
// list into the initialiser of the set.
#define GAME(name, space, backdrop) name,
    const std::set<std::string> games{
#include "app/Games.inc"
    };
#undef GAME
    EXPECT_EQ(shown, games);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST(SampleCourse, EachBooksGameBoxIsSentAllItsChildsScenes) {
    // The number of books per level, starting with level 1, hence the level - 1 in the loop below.
    constexpr std::array kBooksOfLevel{11, 3, 3, 3};
    Household home;
    Visit& app = home.Start();
    LearnerRoad::OpenBook(app, 1);
    EduDataController& store = *EduDataController::instance;
    size_t total = 0;
    for (size_t level = 1; level <= kBooksOfLevel.size(); ++level) {
        for (int book = 1; book <= kBooksOfLevel[level - 1]; ++book) {
            UserM child;
            child.learning_level = std::to_string(level);
            child.book_no = std::to_string(book);
            NetController::instance->SetSelectChild(child);
            // Without the reset the wait below would be satisfied at once by the list of the
            // previous book.
            store.ListGameData.reset();
            ASSERT_TRUE(store.GameLoad());
            app.Await("the book's games", [&] { return store.ListGameData.has_value(); });
            std::vector<std::string> scenes;
            for (const Content& game : *store.ListGameData) scenes.push_back(Split(game.SCENE_NAMES_G(), ',').at(0));
            // The W after the book number matters: a pattern of L1B1 with no W would take in the
            // scenes of book 11 as well.
            EXPECT_THAT(scenes, testing::UnorderedElementsAreArray(
                                    HeadlessApp::ScenesLike(fmt::format("L{}B{}W*_G", level, book))));
            total += scenes.size();
        }
    }
    // Every book has matched its own scenes, so equal totals mean that no scene lies outside the
    // books listed above.
    EXPECT_EQ(total, HeadlessApp::ScenesLike("*_G").size());
}

}  // namespace
}  // namespace pemby
