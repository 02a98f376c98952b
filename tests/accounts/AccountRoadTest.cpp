// The whole account flow against the local server, and its tabs while that server is away.

#include <gmock/gmock.h>

#include "platform/core/Strings.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/NetController.h"
#include "support/walk/AccountRoad.h"

namespace pemby {
namespace {

using namespace AccountRoad;
using namespace ParentSteps;
using testing::IsEmpty;

constexpr const char* kNoLesson = "수업을\n가져오지 못했어요.\n여기를 눌러\n다시 해 보세요.";

/// The log lines and the files of the data folder that hold a password, as typed or as sent.
std::vector<std::string> Leaks(const Visit& app, const Path& dataFolder) {
    std::vector<std::string> leaks;
    const auto search = [&leaks](const std::string& text, const std::string& place) {
        for (const std::string& password : {Parent().password, EditedParent().password}) {
            const std::string sent = ReplaceAll(ReplaceAll(password, "&", "%26"), "=", "%3D");
            // Up to the blank, which has more than one encoding.
            if (Contains(text, password) || Contains(text, Split(sent, ' ').front())) leaks.push_back(place);
        }
    };
    for (const std::string& line : app.LogLines()) search(line, line);
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (file.is_regular_file()) search(Files::Read(file), file.path());
    }
    return leaks;
}

TEST(AccountRoad, LeadsFromSignUpThroughEveryScreenAndBackInAfterARestart) {
    Household home;
    Visit& first = home.Start(SceneNames::kAccount);
    WalkAll(first);
    EXPECT_THAT(first.TakeErrors(), IsEmpty());
    EXPECT_THAT(Leaks(first, home.DataFolder()), IsEmpty());

    home.server.Stop();
    home.server.Start();
    Visit& second = home.Start(SceneNames::kAccount);
    WalkBackIn(second);
    const NetController& net = *NetController::instance;
    EXPECT_EQ(net.LoginUser.value().name, EditedParent().name);
    EXPECT_EQ(net.LoginUser.value().cellno, EditedParent().phone);
    EXPECT_TRUE(net.mySettingModel.Lte3G);
    EXPECT_THAT(second.TakeErrors(), IsEmpty());
    EXPECT_THAT(Leaks(second, home.DataFolder()), IsEmpty());
}

TEST(AccountRoad, TheTutorialIsDoneForGoodEvenWhenTheServerClosedTheIdleConnection) {
    Household home;
    home.server.SetIdleTimeout(std::chrono::seconds(1));
    Visit& app = home.Start(SceneNames::kAccount);
    Enrol(app);
    for (const char* scene :
         {SceneNames::kSong, SceneNames::kListen, SceneNames::kPhonics, SceneNames::kGameBox, SceneNames::kBookStore}) {
        app.AwaitScreen(scene);
    }
    AwaitQuiet(app);
    // The tour's last lines are still to come, and the server closes the connection meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    AwaitLesson(app, 1);
    app.AwaitLog("DataLoadEnd..Next NetControll Command OK");
    EXPECT_FALSE(app.Logged("UserEdit failed"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());

    PassGate(app);
    LogOut(app);
    CloseNotices(app);
    LogIn(app, {});
    AwaitLesson(app, 1);
    EXPECT_EQ(NetController::instance->LoginUser.value().tutorial, "Y") << "as the server answered the login";
    app.Wait(3);
    EXPECT_FALSE(app.FindPicture("finger")) << "the tutorial does not begin again";
}

TEST(AccountRoad, TheTutorialAndEveryTabOutlastAStoppedServer) {
    Household home;
    Visit& app = home.Start(SceneNames::kAccount);
    Enrol(app);
    home.server.Stop();
    SkipTutorial(app);
    EXPECT_FALSE(app.FindPicture("finger")) << "the tutorial does not begin again";

    const struct {
        const char *tab, *picture, *movie;
    } movies[] = {{"tab_lesson", "play", "B1L1_song.mp4"},
                  {"tab_song", "song_1", "B1L1_song.mp4"},
                  {"tab_listen", "words", "L1_words.mp4"},
                  {"tab_game", "tab_story", "B1L1_story.mp4"}};
    for (const auto& movie : movies) {
        app.Choose(movie.tab);
        app.Choose(movie.picture);
        app.AwaitText("지금은 영상을 볼 수 없어요.\n조금 뒤에 다시 만나요!");
        app.Choose("back");
        home.server.Start();
        app.Choose(movie.picture);
        app.AwaitPicture(movie.movie);
        app.Choose("back");
        home.server.Stop();
    }
    PassGate(app);
    Press(app, "설정");
    Press(app, "데이터");
    EXPECT_TRUE(NetController::instance->LoadMysettingFromFile().Lte3G);
}

TEST(AccountRoad, TheLessonTabNeverOffersAnEarlierBooksLesson) {
    Household home;
    Visit& app = home.Start(SceneNames::kAccount);
    Enrol(app);
    SkipTutorial(app);
    app.Choose("tab_books");
    app.AwaitPicture("L1B3_cover");
    AwaitQuiet(app);
    app.Choose("L1B3_cover");
    app.Await("the server's answer", [] { return !NetController::instance->InFlight(); });
    home.server.Stop();
    AwaitQuiet(app);
    Press(app, "닫기");

    app.Choose("tab_lesson");
    app.AwaitText(kNoLesson);
    EXPECT_FALSE(app.FindPicture("play"));
    home.server.Start();
    Press(app, kNoLesson);
    AwaitLesson(app, 3);
    app.Choose("play");
    app.AwaitPicture("B3L1_song.mp4");
}

}  // namespace
}  // namespace pemby
