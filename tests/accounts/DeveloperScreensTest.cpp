/*
 * Exercises the developers' screens and the small widgets without a window: the content checker,
 * the splitting of copied scene names, the launcher that skips the login, and the cursor and
 * movement helpers. The screen tests start a HeadlessApp at a named scene, while the widgets get a
 * bare scene built by hand. Scenes are looked up globally, so an app must exist before a test asks
 * for their objects. The checker is first run over the complete sample and only then over a
 * damaged one.
 */
#include <gmock/gmock.h>

#include "accounts/developer/LocalSearchPath.h"
#include "accounts/developer/SceneFileNames.h"
#include "platform/draw/Camera.h"
#include "platform/input/Cursor.h"
#include "shell/screens/widgets/SmallWidgets.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"

namespace pemby {
namespace {

// Needs the checker's scene to be open. Both output texts are joined, so an exact comparison also
// notices a stray line in the other one.
std::string Check(HeadlessApp& app, int level, int book) {
    LocalSearchPath& checker = *Scenes::FindFirst<LocalSearchPath>();
    checker.dropDownList->levelDropdown->SetValue(level);
    checker.dropDownList->bookDropdown->SetValue(book);
    app.TapText("검사");
    return checker.debugInfo->text + checker.missingTxt->text;
}

TEST(ContentCheckerTest, TheSampleIsCompleteUntilAWordListIsTakenAway) {
    HeadlessApp app({.firstScene = "ContentCheckScene"});
    EXPECT_EQ(Check(app, 1, 0), "Selected Book Or Level");
    for (const auto& folder : std::filesystem::directory_iterator(HeadlessApp::SampleContent())) {
        int level = 0;
        int book = 0;
        // Both numbers must be read: L4B12 gives 4 and 12, while a folder without this pattern is
        // passed over.
        if (std::sscanf(folder.path().filename().c_str(), "L%dB%d", &level, &book) != 2) continue;
        EXPECT_EQ(Check(app, level, book), "All Json Mission Complete.") << folder;
    }

    const std::string scene = HeadlessApp::SceneLike("L1B1W*");
    app.ReplaceWordList(scene, {});
    std::filesystem::remove(Folders::Persistent() / "Resources/L1B1/JSON" / (scene + ".json"));
    EXPECT_EQ(Check(app, 1, 1), "Error : Json 존재여부를 확인해주세요" + scene + "\n");
    EXPECT_TRUE(app.FindText("L1B1 Missing Json(1)"));
    // There is no folder for this book. Only the end of the message is compared, as the path
    // before it differs between machines.
    EXPECT_THAT(Check(app, 4, 12), testing::EndsWith("/Resources/L4B12' 를 확인해주세요"));
}

TEST(ContentCheckerTest, ACopiedSceneFileNamesTwoScenes) {
    const CopiedScenes tight = SplitCopiedScenes("L1B1W1_Quiz_G(L1B2W1_Quiz_M)").value();
    EXPECT_EQ(tight.inner + "|" + tight.outer, "L1B2W1_Quiz_M|L1B1W1_Quiz_G");
    // The cut is made at the bracket and nothing is trimmed, so the outer name keeps its trailing
    // space.
    const CopiedScenes spaced = SplitCopiedScenes("A_S (B_S)").value();
    EXPECT_EQ(spaced.inner + "|" + spaced.outer, "B_S|A_S ");
    EXPECT_FALSE(SplitCopiedScenes("L1B1W1_Quiz_G"));
}

TEST(TestLauncherTest, ItOpensABooksLessonsWithoutALogin) {
    const LocalServer server;
    HeadlessApp app({.firstScene = "TestScene", .server = &server});
    app.TapText("수업 열기");
    EXPECT_TRUE(app.WaitForThreads([] { return EduDataController::instance->ListGameData.has_value(); }));
    EXPECT_EQ(NetController::instance->SelectChild().name, "부3자1");
    EXPECT_TRUE(app.WaitForThreads([] { return Scenes::ActiveName() == "LessonScene"; }));
    app.Step();
    EXPECT_TRUE(app.FindText("BOOK1") && app.FindPicture("play"));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST(SmallWidgetsTest, TheFirstCursorsStayAndThingsFollowThePointer) {
    Headless app;
    const auto build = [](Scene& scene) {
        AddCamera(scene.Root());
        auto& cursor = scene.Add("Cursor").Add<MouseCursor>();
        cursor.cursorTexture = std::make_shared<Sprite>(Sprite{.pixels = {33, 33}});
        cursor.hotSpotIsCenter = true;
        auto& follower = scene.Add("Follower").Add<MouseCursor2>();
        follower.targetObject = follower.Object();
        scene.Add("Moving").Add<MovingObj>();
        scene.Add("Swinging").Add<RotateAniUtil>().isMov = true;
    };
    // Built twice, the scene would bring two cursors of each kind. One of each may remain, hence 1
    // + 1 = 2.
    app.Show(build);
    app.Show(build);
    EXPECT_EQ(Scenes::FindAll<MouseCursor>().size() + Scenes::FindAll<MouseCursor2>().size(), 2);
    // The middle of 33 pixels, 16.5, is expected as the whole number 16.
    EXPECT_EQ(Cursor::Get().hotSpot, (Vec2{16, 16}));
    EXPECT_FALSE(Cursor::Get().visible);

    app.Drag(Screen::ToScreen({1, 1}), Screen::ToScreen({3, 1}));
    EXPECT_NEAR(Scenes::Find("Moving")->Position().x, 1, 0.01);
    EXPECT_NEAR(Scenes::Find("Follower")->Position().x, 3, 0.01);
    // Waiting for 20 degrees fixes the point in the swing from which the next half second is
    // counted.
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::Find("Swinging")->rotation >= 20; }, 1.1f));
    app.Wait(0.5f);
    EXPECT_NEAR(Scenes::Find("Swinging")->rotation, 5, 1);
}

}  // namespace
}  // namespace pemby
