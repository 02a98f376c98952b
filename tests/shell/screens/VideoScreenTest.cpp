/*
 * Plays short generated movies in the player scenes and checks what the controls, the list, the
 * games and the server make of them. The VideoScreen fixture writes the movies to a temporary
 * folder, records the choice in the data store and only then loads the scene, which reads the
 * choice as it starts. StreamedVideoScreen replaces the folder with a scripted server. Positions
 * are read against the length of six seconds, so many waits and slider shares follow from that
 * number.
 */
#include <gmock/gmock.h>

#include "kit/AudioManager.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/video/VideoPlayManagerKivo.h"
#include "shell/screens/video/VideoScenes.h"
#include "support/HeadlessApp.h"
#include "support/Movies.h"
#include "support/ServicesApp.h"

namespace pemby {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using MovPlayType = EduDataController::MovPlayType;

// A spot on the picture away from the controls, where a tap shows or hides the panel.
constexpr Vec2 kOnTheMovie{300, 400};

// The movie is generated on first use and then shared, as many tests need the same bytes.
const std::string& SixSeconds() {
    static const std::string movie = TestMovie({.seconds = 6});
    return movie;
}

// Book "6" has to agree with the folder mov/Book6 that the fixture writes to. The title also gives
// the file name, by which the tests find the picture on the screen.
Content Movie(const std::string& title, const std::string& type = "51", const std::string& games = "") {
    Content movie;
    movie.title = title;
    movie.BOOK_NO() = "6";
    movie.CONTENT_FILE() = title + ".mp4";
    movie.MOVIE_TYPE() = type;
    movie.SCENE_NAMES() = games;
    return movie;
}

// A single movie is played on its own, and several are played as a list that starts with the
// first. The vector must not be empty, since front() has no meaning then.
void Choose(const std::vector<Content>& movies) {
    EduDataController& store = *EduDataController::instance;
    store.movPlayType = movies.size() == 1 ? MovPlayType::ONE_PLAY : MovPlayType::LIST_PLAY;
    store.selectEduModel = movies.front();
    store.selectSubEduModel = {movies};
}

// Looks the player up on every call, because loading a scene replaces it.
VideoPlayer& Player() {
    return *Ref<VideoPlayer>(Scenes::FindFirst<VideoPlayer>());
}

/// The screen position of a share of a slider's range.
Vec2 Along(const std::string& slider, float share) {
    // The slider needs a child named Track. The share runs from its left edge at 0 to its right
    // edge at 1, and the point is then carried from the track's own space to the screen.
    const GameObject& track = *Ref<GameObject>(Scenes::Find(slider + "/Track"));
    return Screen::ToScreen(track.WorldMatrix().Point({Lerp(track.Bounds().min.x, track.Bounds().max.x, share), 0}));
}

class VideoScreen : public testing::Test, public HeadlessApp {
protected:
    /// Plays files of the content root, which all hold `bytes`.
    void Play(const std::vector<Content>& movies, const std::string& scene = SceneNames::kVideo,
              const std::string& bytes = SixSeconds()) {
        EduDataController& store = *EduDataController::instance;
        // With streaming off, the movies come from SDCardPath, which the lines below point at the
        // temporary folder.
        store.IsMstreming = false;
        store.PrevScenesName = kLessonScreen;
        store.SDCardPath = root_.path();
        for (const Content& movie : movies) Files::Replace(root_ / "mov/Book6" / movie.CONTENT_FILE().c_str(), bytes);
        Choose(movies);
        Scenes::Load(scene);
        Step(4);
    }

    // Applies to all tests of this fixture, so a test that provokes an error has to take it out of
    // the list itself.
    void TearDown() override { EXPECT_THAT(TakeErrors(), IsEmpty()); }

private:
    TempFolder root_;
};

TEST(VideoTime, HasNoHours) {
    // Parts of a second are dropped, not rounded. Minutes run on past an hour: 3725 seconds are 62
    // times 60 plus 5.
    EXPECT_EQ(MinutesAndSeconds(59.9), "00:59");
    EXPECT_EQ(MinutesAndSeconds(60), "01:00");
    EXPECT_EQ(MinutesAndSeconds(3725), "62:05");
}

TEST_F(VideoScreen, ThePanelComesAndGoesAndASingleMovieEndsWhereItWasChosen) {
    Play({Movie("story", "5", "a,b,c")});
    EXPECT_TRUE(FindPicture("story.mp4"));
    // The movie names games, yet played on its own it must not offer them.
    EXPECT_FALSE(FindText("Your turn!"));
    Tap(kOnTheMovie);
    EXPECT_TRUE(FindText("00:06"));
    Tap(kOnTheMovie);
    EXPECT_FALSE(FindText("00:06"));

    Tap(kOnTheMovie);
    // The panel hides about five seconds after the tap: it is still up at 4.8 and gone at 5.1. By
    // then less than a second of the movie is left, which is why the last wait needs no more than
    // one.
    Wait(4.8f);
    EXPECT_TRUE(FindPicture("pause"));
    Wait(0.3f);
    EXPECT_FALSE(FindPicture("pause"));
    EXPECT_TRUE(WaitUntil([&] { return AtLessonScreen(); }, 1));
}

TEST_F(VideoScreen, SeeksWhilePlayingAndWhilePaused) {
    Play({Movie("story")});
    Tap(kOnTheMovie);
    Press(Along("Seek", 0.1f));
    MoveTo(Along("Seek", 0.51f), 0.3f);
    Wait(6);
    // The finger has rested for as long as the whole movie lasts, and the position still has to be
    // 0.51 of 6000 ms, which is 3060.
    EXPECT_NEAR(Player().CurrentTimeMs(), 3060, 20);
    Release();
    Wait(1);
    // One second after the release, 3.06 has become 4.06 seconds.
    EXPECT_TRUE(FindText("00:04"));

    TapPicture("pause");
    Tap(Along("Seek", 0.21f));
    Wait(1);
    Capture();
    // A share of 0.21 is 1.26 seconds, which lies in frame 12 at ten frames a second. The picture
    // must follow the seek even while paused, and playing on for a second then gives 2.26.
    EXPECT_EQ(FrameNumberOf(*Player().Picture()), 12);
    TapPicture("play");
    Wait(1);
    EXPECT_TRUE(FindText("00:02"));
}

TEST_F(VideoScreen, TheVolumeGoesDownAndAllTheWayUpAgain) {
    Play({Movie("story")});
    Tap(kOnTheMovie);
    Tap(Along("Volume", 0.25f));
    EXPECT_NEAR(Player().volume, 0.25f, 0.02f);
    // Ten units past the end of the track, so the value has to be held at exactly 1.
    Tap(Along("Volume", 1) + Vec2{10, 0});
    EXPECT_EQ(Player().volume, 1);
}

TEST_F(VideoScreen, AListPlaysOnFromTheChosenEntryAndThenGoesBack) {
    Play({Movie("one"), Movie("two"), Movie("three"), Movie("four")});
    // The limit is the six seconds of one movie plus a little for the change to the next.
    EXPECT_TRUE(WaitUntil([&] { return FindPicture("two.mp4").has_value(); }, 6.2f));
    Tap(kOnTheMovie);
    // The entry that is playing is marked in red.
    EXPECT_EQ(FindText("two").value().color, Color(1, 0, 0, 1));
    TapPicture("pause");
    TapText("three");
    EXPECT_FALSE(FindText("three"));

    // The choice has ended the pause, so one press pauses again.
    Tap(kOnTheMovie);
    TapPicture("pause");
    EXPECT_FALSE(Player().IsPlaying());
    TapPicture("play");
    EXPECT_TRUE(FindPicture("three.mp4"));
    EXPECT_TRUE(WaitUntil([&] { return FindPicture("four.mp4").has_value(); }, 6.2f));
    EXPECT_TRUE(WaitUntil([&] { return AtLessonScreen(); }, 6.2f));
}

TEST_F(VideoScreen, YourTurnTakesTwoGamesByTurnsAndComesBackToThePausedMovie) {
    const std::vector<std::string> games = ScenesLike("*_Olympic_*_G");
    // Three launches separated by bars, each with its scene written twice. The third names no real
    // scene, so the test also fails if the turns ever reach it.
    const std::string launches = fmt::format("{0},,{0}|{1},,{1}|never,,never", games.at(0), games.at(1));
    Play({Movie("review", "1", launches), Movie("game", "5", launches), Movie("song")});
    EduDataController::instance->SDCardPath = SampleContent();
    EXPECT_FALSE(FindText("Your turn!"));
    // Long enough for the first movie to end and the second to begin. Both name the same games,
    // but the button appears only for the second, whose type is "5".
    Wait(7);

    for (const size_t turn : {0, 1, 0}) {
        TapText("Your turn!");
        // Read right after the tap, and compared after the return without any tolerance, so the
        // tap itself must have paused the movie.
        const double pausedAt = Player().CurrentTimeMs();
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveName() == games[turn]; }));
        Wait(1);
        EXPECT_FALSE(FindPicture("game.mp4"));
        TapPicture("back");
        // The game runs on top of the player scene, and a single loaded scene means that it has
        // been unloaded again.
        ASSERT_TRUE(WaitUntil([&] { return Scenes::Loaded().size() == 1; }));
        Wait(1);
        EXPECT_TRUE(FindPicture("game.mp4"));
        EXPECT_EQ(Player().CurrentTimeMs(), pausedAt);
    }
    TapPicture("play");
    EXPECT_TRUE(WaitUntil([&] { return FindPicture("song.mp4").has_value(); }, 6));
    EXPECT_FALSE(FindText("Your turn!"));
}

TEST_F(VideoScreen, ADamagedMovieIsLoggedAndTheBackButtonStillWorks) {
    for (const char* scene : {SceneNames::kVideo, "VideoScene"}) {
        // Half of the file is cut off. Each of the two player scenes must report that exactly
        // once, however long the seek and the wait go on.
        Play({Movie("story")}, scene, SixSeconds().substr(0, SixSeconds().size() / 2));
        Tap(kOnTheMovie);
        Drag(Along("Seek", 0.2f), Along("Seek", 0.8f));
        Wait(10);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("story.mp4")));
        TapPicture("back");
        EXPECT_TRUE(WaitUntil([&] { return AtLessonScreen(); }, 1));
    }
}

TEST_F(VideoScreen, ANameCannotLeadOutOfTheBooksFolder) {
    // Play writes the file under this same name, so it really exists two folders above mov/Book6.
    // An empty source therefore means that the name was refused, not that nothing was found.
    Play({Movie("../../secret")});
    EXPECT_THAT(Player().Source(), IsEmpty());
    EXPECT_TRUE(Logged("is not opened"));
}

TEST_F(VideoScreen, ThePlainPlayerNamesSectionsAndSeeksWhenTheFingerLifts) {
    Play({Movie("one", "0"), Movie("two", "5")}, "VideoScene");
    Tap(kOnTheMovie);
    EXPECT_TRUE(FindText("Warm Up"));
    Press(Along("SeekView", 0.85f));
    Wait(0.5f);
    // The finger is already at 0.85, but the movie has to go on from its start until the release.
    // Then it jumps to 5.1 seconds, shown as 00:05.
    EXPECT_LT(Player().CurrentTimeMs(), 1000);
    Release();
    Wait(0.3f);
    EXPECT_TRUE(FindText("00:05"));
    EXPECT_TRUE(WaitUntil([&] { return FindPicture("two.mp4") && FindText("Your turn!"); }, 1.2f));
    TapText("Your turn!");  // The movie names no game, and plays on.
    EXPECT_TRUE(WaitUntil([&] { return AtLessonScreen(); }, 6.3f));
}

TEST_F(VideoScreen, TheDevelopersPlayerRestsAfterASeekAndStaysAtTheEnd) {
    // The scene brings its own movie. The one passed here just satisfies Play, which needs at
    // least one.
    Play({Movie("unused")}, "VideoTestScene");
    Tap(kOnTheMovie);
    Tap(Along("SeekView", 0.5f));
    Wait(1.8f);
    // After 1.8 seconds the position is still within 100 ms of the middle, so the seek has left
    // the player at rest. The long wait that follows must nevertheless carry it to the end.
    EXPECT_NEAR(Player().CurrentTimeMs(), Player().DurationMs() / 2, 100);
    Wait(30);
    EXPECT_EQ(Player().CurrentTimeMs(), Player().DurationMs());
    EXPECT_EQ(Scenes::ActiveName(), "VideoTestScene");
}

/// The player with a scripted server behind it.
class StreamedVideoScreen : public testing::Test, public ServicesApp {
protected:
    StreamedVideoScreen() {
        // The scene is built directly here, without the app around it, so the audio manager has to
        // be added by hand.
        Scenes::Persistent().Add("AudioManager").Add<AudioManager>();
        net().urlMapper.server_url_video = server.Url("/videos/");
        server.On("/videos/", {.body = SixSeconds()});
    }

    // The movies must have been chosen before this call, since the scene takes them from the store
    // when it starts.
    VideoPlayManagerKivo& Open() {
        Show(BuildVideoSceneKivo);
        Step(2);
        return *Scenes::FindFirst<VideoPlayManagerKivo>();
    }
};

TEST_F(StreamedVideoScreen, TheTutorialIsStreamedByItsEncodedNameAndReported) {
    net().LoginUser = UserM();
    Choose({Movie("첫 날?#")});
    store().movPlayType = MovPlayType::TUTORIAL;
    Await([&] { Open(); });
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Scenes::Active()->Root().FindDeep("Buffered")->frame.anchorMax.x, 1);
    EXPECT_THAT(server.Requests(),
                Contains(testing::Field(&ReceivedRequest::target, "/videos/%EC%B2%AB%20%EB%82%A0%3F%23.mp4")));
    EXPECT_THAT(server.Requests(), Contains(testing::Field(&ReceivedRequest::body, HasSubstr("tutorial=Y"))));
}

TEST_F(StreamedVideoScreen, TheLessonAdvancesOnlyWhenAllWasOpenedAndTheServerTookIt) {
    net().LoginUser = UserM{.user_code = "1"};
    net().SelectChild().lesson_no = "3";
    Choose({Movie("one"), Movie("two")});
    VideoPlayManagerKivo& manager = Open();
    manager.LessonCompSend();
    // Only the first of the two movies has been opened, so asking for completion must neither send
    // a request nor show the button.
    EXPECT_FALSE(net().InFlight() || FindText("All done!"));

    Tap(kOnTheMovie);
    TapText("two");
    // The pause keeps the last movie from ending while the three answers are tried in turn.
    manager.OnPauseButton();
    // A failed status and a refusal inside a successful reply both keep lesson 3, and the button
    // stays for another try. Only the accepted answer moves on to 4.
    const std::pair<ScriptedAnswer, const char*> answers[] = {
        {{.status = 500}, "3"}, {{.body = ResultJson("no such child", "0")}, "3"}, {{.body = ResultJson("ok")}, "4"}};
    for (const auto& [answer, lesson] : answers) {
        server.On("/backend/actions/CompStudyAction", answer);
        Await([&] { TapText("All done!"); });
        Step();
        EXPECT_EQ(net().SelectChild().lesson_no, lesson);
    }
    EXPECT_FALSE(FindText("All done!"));
    // Every attempt sends the next number, 3 plus 1. Had a failure already advanced the lesson, a
    // later request would have carried 5.
    EXPECT_THAT(server.Requests(),
                Contains(testing::Field(&ReceivedRequest::body, HasSubstr("lesson_num=4"))).Times(3));
}

}  // namespace
}  // namespace pemby
