// The child's top bar, its gate and the tutorial, on a prepared account.

#include <gmock/gmock.h>

#include "shell/screens/tabs/BgManager.h"
#include "shell/screens/tabs/ChildTopBar.h"
#include "shell/screens/tabs/TutorialManager.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "support/walk/Visit.h"

namespace pemby {
namespace {

using testing::ElementsAre;

// Puts an account, a child and lists straight into the shared controllers, then opens screens and
// taps them as a user would. LogIn only sets this state, so it has to come before the screen that
// is to show it.
class ChildTopBar : public testing::Test {
protected:
    // A tutorial value of "Y" means that the tour is done; with "N" it runs when a screen opens.
    // The three emplaced lists are present but empty, and the only story is story.mp4.
    void LogIn(const char* tutorial, const char* level = "3") {
        net.LoginUser = UserM{.user_code = "1", .tutorial = tutorial};
        net.SetSelectChild({.child_code = "2", .cname = "<b>하늘", .learning_level = level, .book_no = "2"});
        store.ListChildData.emplace();
        store.ListMovieData.emplace();
        store.ListGameData.emplace();
        store.ListMyBookMovieData = {Content{.string_1 = "53", .string_2 = "story.mp4"}};
        Files::Replace(Folders::Persistent() / "ConfigL3.json", "{}");
    }

    // The scene must contain a top bar, as the result of the search is dereferenced. The bar
    // belongs to the scene just loaded, so call this again after a change of screen instead of
    // keeping the reference.
    TopBarABManager& Open(const char* scene) {
        Scenes::Load(scene);
        app.Step(3);
        return *Scenes::FindFirst<TopBarABManager>();
    }

    // Gives the positions of all tabs in the highlight colour, counted from 0, so that a second
    // lit tab or none at all shows up too.
    static std::vector<int> LitTabs() {
        std::vector<int> lit;
        for (int tab = 0; const Ref<Image>& picture : Scenes::FindFirst<TopBarABManager>()->imgsSelectBtn) {
            if (picture->color == Color::Bytes(250, 90, 75)) lit.push_back(tab);
            ++tab;
        }
        return lit;
    }

    /// Opens the gate anew until it asks that question.
    void OpenGateAt(TopBarABManager& bar, const std::string& question) {
        // The comma runs KeyPadOpen on each poll and then compares the question it has put up.
        ASSERT_TRUE(app.WaitUntil([&] { return bar.KeyPadOpen(), bar.txtQuestion->text == question; }));
    }

    // Declared first so that it exists before the two references below are taken from the
    // controllers' instances.
    Visit app{{}, {}};
    NetController& net = *NetController::instance;
    EduDataController& store = *EduDataController::instance;
};

TEST_F(ChildTopBar, ShowsTheChildAndLightsTheTabOfItsScreen) {
    LogIn("Y");
    TopBarABManager& bar = Open(SceneNames::kGameBox);
    // The tag in the child's name has to appear as plain text and not act as markup.
    for (const char* text : {"<b>하늘", "LEVEL3", "BOOK2"}) EXPECT_TRUE(app.FindText(text)) << text;
    EXPECT_TRUE(app.FindPicture("friend_3"));
    EXPECT_THAT(LitTabs(), ElementsAre(5));
    bar.testbgch();
    EXPECT_TRUE(app.FindPicture("plate_2") && app.FindText("LEVEL2"));

    app.TapPicture("tab_story");
    app.AwaitScreen(SceneNames::kVideo);
    EXPECT_EQ(store.selectEduModel.CONTENT_FILE(), "story.mp4");
    app.Choose("back");
    app.AwaitScreen(SceneNames::kGameBox);
    EXPECT_THAT(LitTabs(), ElementsAre(5));
}

TEST_F(ChildTopBar, TheGateOpensOnlyToTheProduct) {
    // For 3x4, a lone 1 stays on show as the start of an answer, 13 is wrong and is cleared, and
    // 1312 opens the gate because 12 is typed after the clearing. Smaller products can be typed
    // with or without a leading zero, as 06 and 4 show.
    const struct {
        const char *question, *keys, *shown;
        bool opens;
    } cases[] = {{"3x4 = ?", "1", "1", false},  {"3x4 = ?", "13", "", false}, {"3x4 = ?", "1312", "12", true},
                 {"2x3 = ?", "06", "06", true}, {"2x2 = ?", "4", "4", true},  {"8x8 = ?", "64", "64", true}};
    LogIn("Y");
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.keys);
        TopBarABManager& bar = Open(SceneNames::kSong);
        OpenGateAt(bar, attempt.question);
        for (const char key : std::string_view(attempt.keys)) app.TapText(std::string(1, key));
        EXPECT_EQ(bar.txtAnswer->text, attempt.shown);
        // The right answer stays visible for a moment: after 0.5 seconds the screen is still the
        // song, and by 0.8 seconds it has changed.
        app.Wait(0.5f);
        EXPECT_EQ(Scenes::ActiveName(), SceneNames::kSong);
        app.Wait(0.3f);
        EXPECT_EQ(Scenes::ActiveName(), attempt.opens ? SceneNames::kParent : SceneNames::kSong);
    }
}

TEST_F(ChildTopBar, TheTutorialShowsALineEveryThreeSecondsAndKeepsTheStoryShut) {
    LogIn("N");
    Open(SceneNames::kLesson);
    // During the tour this tap must do nothing, so the lesson's tab, number 2, stays lit.
    app.TapPicture("tab_story");
    EXPECT_THAT(LitTabs(), ElementsAre(2));

    std::string seen;
    for (int line = 0; line < 15; ++line) {
        // Looks halfway through each line's three seconds, so that small shifts in timing cannot
        // move a sample into the next line.
        app.Wait(1.5f);
        seen += Scenes::ActiveName().substr(0, 2);
        // While the parents button is hidden a movie is on show, with or without its controls.
        if (!app.FindPicture("parents")) seen += app.FindPicture("player_controls") ? "-controls" : "-movie";
        if (app.FindPicture("story")) seen += "-story";
        seen += " ";
        app.Wait(1.5f);
    }
    EXPECT_EQ(seen, "Le Le Le Le-movie Le-controls Le-controls Le So So So So So-story So-story So-story Li ");
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(ChildTopBar, TheTutorialWaitsAtTheGateAndWithoutAutoPlay) {
    LogIn("N");
    Open(SceneNames::kPhonics);
    app.TapPicture("parents");
    // Long enough for six lines, so a tour that did not pause at the gate would have moved on.
    app.Wait(20);
    ASSERT_EQ(Scenes::ActiveName(), SceneNames::kPhonics);
    app.TapPicture("close");
    app.AwaitScreen(SceneNames::kGameBox);

    Scenes::FindFirst<TutorialManager>()->isAutoPlay = false;
    app.Wait(20);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kGameBox);
    EXPECT_TRUE(app.Logged("다음 듀토리얼 대기"));
}

TEST_F(ChildTopBar, TheTourIsDoneOnlyOnceTheRequestThatRecordsItHasBeenTaken) {
    const auto recorded = [this] { return std::ranges::count(app.LogLines(), "DataLoad..UserEdit"); };
    LogIn("N");
    // The order matters, since the log is counted over both passes. Leaving early must record
    // nothing and keep the tutorial at "N", so that the second pass still gets a tour and brings
    // the count to exactly 1.
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "left while the request layer was busy" : "waited");
        Open(SceneNames::kBookStore);
        // Another request is under way when the last line is shown.
        int lines = 1;
        TutorialManager* tour = Scenes::FindFirst<TutorialManager>();
        ASSERT_TRUE(tour);
        tour->lineShown += Unowned([&] {
            if (++lines == 3) net.DataLoadForm(net.SelectChild(), LDType::ChildList);
        });
        ASSERT_TRUE(app.WaitUntil([&] { return lines == 3; }, 7));
        app.Step();
        // Without a busy request layer the rest of this pass would prove nothing.
        ASSERT_FALSE(net.Idle());
        EXPECT_EQ(net.LoginUser->tutorial, "N");
        if (leaves) {
            app.TapPicture("tab_lesson");
            app.AwaitScreen(SceneNames::kLesson);
            app.Wait(1);
            EXPECT_TRUE(app.FindPicture("finger")) << "the tour is not over";
            EXPECT_EQ(recorded(), 0);
        } else {
            app.AwaitScreen(SceneNames::kLesson);
            EXPECT_EQ(recorded(), 1);
            EXPECT_EQ(net.LoginUser->tutorial, "Y");
            app.Wait(1);
            EXPECT_FALSE(app.FindPicture("finger"));
        }
    }
}

TEST_F(ChildTopBar, EveryTabOpensWithoutAChildAndWithoutAnAccount) {
    // The first pass has neither account nor child, the second has an account but still no child.
    for (const bool account : {false, true}) {
        if (account) net.LoginUser = UserM{.user_code = "1", .tutorial = "N"};
        for (const TabEntry& tab : kTabs) {
            if (!tab.scene) continue;
            Open(SceneNames::kLesson);
            app.TapPicture(Path(tab.icon).filename().string());
            app.AwaitScreen(tab.scene);
            app.Wait(6);
            // Whatever a screen lacks, it must offer a way out.
            EXPECT_TRUE(app.FindPicture("parents") || app.FindPicture("back")) << tab.scene;
        }
    }
    Open(SceneNames::kLesson);
    // This notice asks for a child to be chosen on the parents' page, and tapping it must open the
    // parents' gate.
    app.TapText("부모님 페이지에서\n공부할 자녀를\n골라 주세요.");
    EXPECT_TRUE(app.FindText("부모님 확인"));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(ChildTopBar, PhonicsLeadsBackToTheShelvesOnlyWithoutAnAccountAndEvenWithoutABook) {
    LogIn("Y");
    Open(SceneNames::kPhonics);
    EXPECT_FALSE(app.FindPicture("back")) << "the learner's menu would forget the account's settings";

    net.LoginUser.reset();
    Scenes::Load(SceneNames::kPhonics);
    for (const char* scene : {SceneNames::kMainMenu, SceneNames::kBookSelect}) {
        app.Choose("back");
        app.AwaitScreen(scene);
    }
}

TEST_F(ChildTopBar, TheBackgroundKeepsTheFirstLevelsColour) {
    for (const char* level : {"2", "4"}) {
        LogIn("Y", level);
        Open(SceneNames::kSong);
        // Levels 2 and 4 must both give the one colour checked below. The second pass also shows
        // that no background is left over from the first.
        EXPECT_FALSE(Scenes::FindFirst<BgManager>()) << "it is drawn only where it can be seen";
        Open(SceneNames::kLesson);
        ASSERT_EQ(Scenes::FindAll<BgManager>().size(), 1U);
        EXPECT_EQ(app.FindPicture("level_sky").value().color, Color::Bytes(255, 172, 216));
    }
}

}  // namespace
}  // namespace pemby
