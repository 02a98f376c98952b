// The ways into a game and out of it.

#include <gmock/gmock.h>

#include "app/App.h"
#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/launch/SceneLoadManager.h"
#include "kit/lobby/GameLobbyManager.h"
#include "kit/rounds/EndingEffect.h"
#include "platform/draw/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::string kGame = "L1B1W1_Olympic_Pic_To_Pic_G";

std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    return names;
}

// This holds only when the named scene is the sole one loaded, so it also checks that the scenes
// before it are gone. It gives false if the wait ends without that.
bool Reaches(Headless& app, const std::string& scene) {
    return app.WaitUntil([&] { return LoadedScenes() == std::vector{scene}; });
}

// The game scene is loaded 3.2 seconds into the hold but becomes active only at 3.4. By then the
// loading scene is gone, and the lesson screen has stayed loaded beneath the game throughout.
TEST(LaunchTest, TheLoadingSceneHandsOverAfterItsHold) {
    HeadlessApp app;
    // The request is a comma-separated line: game scene, title scene, word list. Spaces and the
    // line break around a field are dropped, the title may be empty and a fourth field has no
    // effect.
    app.RequestLaunch(" " + kGame + " , , " + kGame + "\n, ignored");
    app.WaitUntil([] { return Scenes::Get("SceneLoadManager"); });
    app.Step();
    const double start = Time::Now();
    EXPECT_THAT(LoadedScenes(), ElementsAre(HeadlessApp::kLessonScreen, "SceneLoadManager"));
    app.WaitUntil([] { return Scenes::Get(kGame); });
    EXPECT_NEAR(Time::Now() - start, 3.2, 1e-3);
    app.WaitUntil([] { return Scenes::ActiveName() == kGame; });
    EXPECT_NEAR(Time::Now() - start, 3.4, 1e-3);
    EXPECT_THAT(LoadedScenes(), ElementsAre(HeadlessApp::kLessonScreen, kGame));
    EXPECT_EQ(GameHistoryManager::instance->resourcePath, "L1B1");
}

TEST(LaunchTest, TheDevelopersProgressBarFillsAndLetsTheGameStart) {
    HeadlessApp app;
    app.RequestLaunch(kGame + ",," + kGame);
    app.WaitUntil([] { return Scenes::Get("SceneLoadManager"); });
    // The flag can be set only once the loading scene exists, hence the wait before it.
    Scenes::FindFirst<SceneLoadManager>()->isTest = true;
    EXPECT_TRUE(app.WaitUntil([&] { return app.FindText("Loading... 100.00%").has_value(); }, 60));
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::ActiveName() == kGame; }, 60));
}

// The launches fail in turn on an empty request, a missing word list field, an unknown game scene,
// an unknown title scene, a list name without a book, and a scene name with path parts. Each must
// log an error and leave the lesson screen in front.
TEST(LaunchTest, ALaunchThatCannotGoOnGivesTheLessonScreenBack) {
    HeadlessApp app;
    for (const std::string& launch :
         {std::string(), kGame + ",Olympic_T", "Nowhere,Olympic_T," + kGame, kGame + ",Nowhere," + kGame,
          kGame + ",,nobookhere", "../scenes/../../x,," + kGame}) {
        app.RequestLaunch(launch);
        app.Wait(0.1f);
        EXPECT_TRUE(app.AtLessonScreen()) << launch;
        EXPECT_THAT(app.TakeErrors(), Not(IsEmpty())) << launch;
    }
    // A proper launch afterwards shows that the failed ones left no state behind that blocks the
    // next.
    EXPECT_NO_THROW(app.Launch(kGame));
}

TEST(LaunchTest, AWordListThatCannotBeLoadedIsToldAndTheGameCanBeLeft) {
    HeadlessApp app;
    app.ReplaceWordListFile(kGame, "[{");
    app.Launch(kGame);
    EXPECT_TRUE(app.FindText("알림"));
    app.TapPicture("back");
    EXPECT_TRUE(app.AtLessonScreen());
}

// Back is tapped at once, yet the lesson screen may return only after the clip and 2.5 seconds
// more: a clip of 2 seconds would give 4.5. One time step of tolerance covers the rounding to
// frames.
TEST(LaunchTest, TheCelebrationBlocksInputForItsClipAndTwoAndAHalfSeconds) {
    HeadlessApp app;
    app.Launch(kGame);
    EndingEffect::instance->ShowEffect();
    const float clip = EndingEffect::instance->Object().GetInChildren<Animator>()->Length();
    const double start = Time::Now();
    app.TapPicture("back");
    app.WaitUntil([&] { return app.AtLessonScreen(); });
    EXPECT_NEAR(Time::Now() - start, clip + 2.5, Time::kStep);
}

TEST(LaunchTest, EachWayOutFollowsTheRunMode) {
    // A row holds the three run flags and the scene expected after the back button and after the
    // ending. "quit" means that the app closes instead of changing scene.
    struct Case {
        bool isTestMode, isLesson, isEdu;
        std::string byBack, byEnding;
    };
    const std::vector<Case> cases{{true, false, false, "GameLobby", "GameLobby"},
                                  {true, false, true, "GameLobby", kGame},
                                  {true, true, false, HeadlessApp::kLessonScreen, "GameLobby"},
                                  {false, false, false, "quit", "quit"}};
    for (const Case& mode : cases) {
        for (const bool back : {true, false}) {
            // Leaving changes the scenes or quits the app, so each way out starts from a fresh
            // app.
            HeadlessApp app;
            app.Launch(kGame);
            Instance::instance->prevSceneName = "GameLobby";
            GameHistoryManager& run = *GameHistoryManager::instance;
            // The flags are set after the launch and before the way out is taken, so they decide
            // only where it leads.
            std::tie(run.isTestMode, run.isLesson, run.isEdu) = std::tie(mode.isTestMode, mode.isLesson, mode.isEdu);
            back ? app.TapPicture("back") : EndingEffect::instance->DefaltCallback();
            app.Step();
            EXPECT_EQ(app.device.quit ? "quit" : Scenes::ActiveName(), back ? mode.byBack : mode.byEnding);
        }
    }
}

TEST(GameListTest, FromTheLogoARowIsFoundTickedPlayedAndLeft) {
    HeadlessApp app({.firstScene = "LogoScene"});
    ASSERT_TRUE(Reaches(app, "mainLobby"));
    app.Step();
    app.TapPicture("play");
    ASSERT_TRUE(Reaches(app, "GameLobby"));

    app.Step();
    app.Tap(Screen::ToScreen(Scenes::Find("Search")->Position()));
    app.Type("l1b1w1_olympic");
    app.Wait(1);
    // A row brings two buttons, itself and its tick, so a count of two means that the lower-case
    // search text left exactly one row.
    ASSERT_EQ(Scenes::Find("Content")->AllInChildren<Button>().size(), 2) << "a row and its tick";
    app.Tap(Screen::ToScreen(Scenes::Find("Toggle")->Position()));
    // The tick is stored in the preferences under the game's scene name.
    EXPECT_EQ(Preferences::GetString(kGame, ""), "check");

    app.TapPicture("play");
    ASSERT_TRUE(Reaches(app, kGame));
    app.Wait(3);
    app.TapPicture("back");
    ASSERT_TRUE(Reaches(app, "GameLobby"));
    app.PressKey(Key::Escape);
    EXPECT_TRUE(app.device.quit);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// Twenty full rows are followed by one with three of the four columns. That row costs one logged
// error and adds nothing, while the others stay.
TEST(GameListTest, ARowWithoutAllItsColumnsLeavesNoRowAndTheListWhereItWas) {
    std::string list = "GameSceneName,TitleSceneName,TitleName,JsonFileName\n";
    for (int i = 1; i <= 20; ++i) list += fmt::format("{0},,Game {1},{0}\n", kGame, i);
    list += kGame + ",,No word list\n";
    const TempFolder installation;
    // The installation is made of links to the default one except for CSV, so that the list can be
    // replaced without touching the real files.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::DefaultInstallation())) {
        if (entry.path().filename() != "CSV")
            std::filesystem::create_symlink(entry, installation / entry.path().filename());
    }
    Files::Replace(installation / "CSV/GameList.csv", list);
    Headless app({.installation = installation.path()});
    StartApp({.firstScene = ""});
    GameHistoryManager& run = *GameHistoryManager::instance;
    run.isLesson = false;
    // The scroll position is set before the list is built. It has to come back as 0.25 in the
    // view, and building the list must not overwrite the stored value either.
    run.vscrollNum = 0.25f;

    app.Show(BuildGameList, "GameLobby");
    app.Step();
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    EXPECT_THAT(Scenes::Find("Content")->AllInChildren<GameLobbyClass>(), SizeIs(20));
    EXPECT_NEAR(Scenes::Find("Canvas/Scroll View")->Get<ScrollView>()->NormalizedPosition().y, 0.25f, 1e-4f);
    EXPECT_NEAR(run.vscrollNum, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace pemby
