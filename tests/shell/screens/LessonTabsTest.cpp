// The lesson tabs on a prepared store, and the buttons that they are made of.

#include <gmock/gmock.h>

#include "shell/screens/buttons/BookStoreButton.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/start/IntroVideoPlay.h"
#include "shell/screens/tabs/GameTabs.h"
#include "shell/services/CertPublicKey.h"
#include "shell/services/EduDataController.h"
#include "support/ServicesApp.h"
#include "support/walk/Visit.h"

namespace pemby {
namespace {

using testing::ElementsAre;

// Fills the data store directly with made-up games and movies, opens a lesson tab on it and checks
// which pictures appear and what a tap starts. The LessonTabs fixture prepares level 3, book 2,
// and its tests set their lists before calling Open, because the tab reads them as it starts.
// Tests outside the fixture cover an intro clip that cannot be played and a store button that
// loads its cover over the network.
Path CoverFile() {
    return HeadlessApp::SampleContent() / "Thumbnails/L1B1_cover.jpg";
}

// The scene field holds the same scene twice with an empty entry between, as in "X,,X". By default
// the type is "G", a game; "M" makes the entry a movie that plays the given file.
Content Game(const std::string& thumbnail, const char* type = "G", const char* file = "") {
    Content game;
    game.thumb_img_path_l = thumbnail + ".jpg";
    game.GAME_TYPE_G() = type;
    game.CONTENT_FILE() = file;
    game.SCENE_NAMES_G() = fmt::format("{0},,{0}", HeadlessApp::SceneLike("*_Olympic_*_G"));
    return game;
}

// The default level matches the one that the fixture selects, so a movie counts as belonging to
// the child unless a test says otherwise.
Content Movie(const char* type, const char* file, const char* level = "3") {
    Content movie;
    movie.MOVIE_TYPE() = type;
    movie.CONTENT_FILE() = file;
    movie.LEARNING_LEVEL() = level;
    return movie;
}

class LessonTabs : public testing::Test {
protected:
    LessonTabs() {
        store.Level = std::string("3");
        store.Book = std::string("2");
        // An empty JSON object is enough to make the level 3 pack count as present. The test for a
        // missing pack switches to level 4, for which nothing is written here.
        Files::Replace(Folders::Persistent() / "ConfigL3.json", "{}");
    }

    void Open(const char* tab) {
        Scenes::Load(tab);
        app.Step(3);
    }

    /// The movie that the tap has opened the player on; empty when it has not.
    std::string Played() {
        app.Step();
        return Scenes::ActiveName() == SceneNames::kVideo ? std::string(store.selectEduModel.CONTENT_FILE()) : "";
    }

    Visit app{{}, {}};
    // Members are initialised in the order of their declaration, so this must stay below app: the
    // instance is dereferenced as soon as the fixture is built.
    EduDataController& store = *EduDataController::instance;
};

TEST_F(LessonTabs, PhonicsShowsTheFirstFourAndPlaysAMovieAmongThem) {
    // The second entry has a server path in front of its name. The tab must cut
    // "/upload/2020/07/L1B02.jpg" down to "L1B02.jpg" in the stored list itself. The fifth entry
    // is there to be left out.
    store.ListGameData = {Game("L1B01"), Game("/upload/2020/07/L1B02", "M", "sounds.mp4"), Game("L1B03"), Game("L1B04"),
                          Game("L1B05")};
    Open(SceneNames::kPhonics);
    EXPECT_THAT(app.LessonPictures(), ElementsAre("L1B01", "L1B02", "L1B03", "L1B04"));
    EXPECT_EQ(store.ListGameData->at(1).thumb_img_path_l, "L1B02.jpg");

    app.TapPicture("L1B02");
    EXPECT_EQ(Played(), "sounds.mp4");
    // The entry was made without a book number, so the "2" is filled in from the store when the
    // movie is chosen.
    EXPECT_EQ(store.selectEduModel.BOOK_NO(), "2");
    EXPECT_EQ(store.PrevScenesName, SceneNames::kPhonics);
}

TEST_F(LessonTabs, AThumbnailIsNeverReadFromOutsideItsFolder) {
    const Path outside = Folders::Persistent() / "outside";
    // A real picture lies at the outside path, so what keeps it off the screen is the check of the
    // folder and not a missing file.
    std::filesystem::copy(CoverFile(), outside.string() + ".jpg");
    // Removing a link leaves its target alone, whereas a folder with content would make this call
    // throw. The next line then creates a Thumbnails folder that belongs to this test.
    std::filesystem::remove(store.SDCardPath / "Thumbnails");
    Files::Replace(store.SDCardPath / "Thumbnails/inside.jpg", Files::Read(CoverFile()));
    store.ListGameData = {Game("../../outside"), Game(outside), Game("missing"), Game("inside")};
    Open(SceneNames::kPhonics);
    EXPECT_THAT(app.LessonPictures(), ElementsAre("inside"));
    // The relative path, the absolute path and the missing file are each reported once, in the
    // same words.
    EXPECT_EQ(std::ranges::count(app.LogLines(), "====>> 없음"), 3);
}

TEST_F(LessonTabs, TheGameBoxScrollsThroughTheChildrensGamesAndLaunchesOne) {
    store.ListGameData = {Game("L1B01"), Game("L1B02", "M"), Game("L1B03"),
                          Game("L1B04"), Game("L1B05"),      Game("L1B06")};
    Open(SceneNames::kGameBox);
    // The "M" entry is skipped, which leaves five games. Four are in view, and L1B06 has to be
    // scrolled to.
    EXPECT_THAT(app.LessonPictures(), ElementsAre("L1B01", "L1B03", "L1B04", "L1B05"));
    app.Drag({1100, 420}, {200, 420});
    app.Wait(2);
    // A launched game is loaded on top of the game box, so a second loaded scene would mean that
    // the swipe had started one.
    ASSERT_EQ(Scenes::Loaded().size(), 1U) << "a swipe is no tap";

    app.TapPicture("L1B06");
    app.Await("the game", [] { return Scenes::ActiveName() == HeadlessApp::SceneLike("*_Olympic_*_G"); });
    EXPECT_TRUE(Scenes::Get(SceneNames::kGameBox));
    EXPECT_FALSE(app.FindPicture("L1B06"));
}

TEST_F(LessonTabs, AMissingPackIsReportedForFiveSeconds) {
    for (const char* tab : {SceneNames::kPhonics, SceneNames::kGameBox}) {
        store.Level = std::string("3");
        Open(tab);
        EXPECT_FALSE(app.FindText("게임 리소스에러"));
        store.Level = std::string("4");
        Open(tab);
        // The two waits close in on the five seconds from both sides: the message is still up
        // shortly before and gone shortly after.
        app.Wait(4.8f);
        EXPECT_TRUE(app.FindText("게임 리소스에러"));
        app.Wait(0.4f);
        EXPECT_FALSE(app.FindText("게임 리소스에러"));
    }
}

TEST_F(LessonTabs, SongAndListeningCardsPlayTheirMovies) {
    // Three movies share type "21". "other" drops out because its level is 1, and of the two that
    // remain the later one, "words", must win over "earlier". No movie here fits the expressions
    // card, so its tap must leave the tab open.
    store.ListMyBookMovieData = {Movie("51", "song"),  Movie("50", "chant"),      Movie("21", "earlier"),
                                 Movie("21", "words"), Movie("21", "other", "1"), Movie("22", "teacher"),
                                 Movie("25", "sounds")};
    const struct {
        const char *tab, *picture, *movie;
    } cases[] = {{SceneNames::kSong, "song_3", "song"},
                 {SceneNames::kSong, "chant_3", "chant"},
                 {SceneNames::kListen, "words", "words"},
                 {SceneNames::kListen, "phonics", "sounds"},
                 {SceneNames::kListen, "expressions", ""}};
    for (const auto& tap : cases) {
        Open(tap.tab);
        app.TapPicture(tap.picture);
        EXPECT_EQ(Played(), tap.movie) << tap.picture;
    }
    // The last case started no movie, so the listening tab is still showing. This tap is at the
    // height of the teacher picture but in the column of the words card.
    app.Tap({app.FindPicture("words")->Centre().x, app.FindPicture("teacher")->Centre().y});
    EXPECT_EQ(Played(), "teacher");
}

TEST_F(LessonTabs, TheWeekOneFilterKnowsAGameTheSecondTime) {
    Open(SceneNames::kGameBox);
    GameBoxManager& box = *Scenes::FindFirst<GameBoxManager>();
    Content game = Game("L1B01");
    std::vector<bool> answers;
    // The same game is asked about four times with only the week changed. Week 1 gives false at
    // first and true when repeated, while week 2 gives false both before and after that.
    for (const char* week : {"2", "1", "1", "2"}) {
        game.WEEK_NO() = week;
        answers.push_back(box.chackAddEduModel(game));
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, false));
}

TEST(Intro, ADamagedClipDoesNotHoldTheAppUp) {
    Visit app({}, {});
    // A JPEG stands in for the clip, so it exists and can be read but is no video.
    app.Show([](Scene& scene) { scene.Add("Intro").Add<IntroVideoPlay>().videoToPlay = CoverFile(); });
    app.AwaitScreen(SceneNames::kBookSelect);
}

TEST(BookStoreButton, FetchesACoverOnlyFromAServerWithThePinnedKey) {
    ServicesApp app;
    app.server.On("/cover.jpg", {.body = Files::Read(CoverFile())});
    app.server.On("/damaged.jpg", {.body = "no picture"});
    const auto fetch = [&](const std::string& path) {
        // A new scene for every fetch gives a fresh button, so no sprite or loading bar is carried
        // over from the previous case.
        app.Show([](Scene& scene) { AddBookStoreButton(AddCanvas(scene.Root()).Object(), {150, 200}); });
        BookStoreButton& button = *Scenes::FindFirst<BookStoreButton>();
        button.product = Product{.name = "Farm", .file_path = app.server.Url(path)};
        const size_t before = app.LogLines().size();
        button.SetImageWeb();
        // The request ends on another thread, and at least two new log lines are taken as the sign
        // that it has finished.
        app.WaitForThreads([&] { return app.LogLines().size() > before + 1; });
        return std::pair{bool(button.loadImg->sprite), button.loadingbar->ActiveSelf()};
    };
    EXPECT_EQ(fetch("/cover.jpg"), std::pair(true, false));
    EXPECT_TRUE(app.FindText("Farm"));
    // The pair is sprite set, loading bar showing. Bytes that arrive but are no picture still end
    // the loading, whereas a failed request leaves the bar up.
    EXPECT_EQ(fetch("/damaged.jpg"), std::pair(false, false));
    EXPECT_EQ(fetch("/missing.jpg"), std::pair(false, true));
    // The address has already worked with the right key, so the failure that follows comes from
    // the key alone.
    CertPublicKey::instance->pubkey = "00";
    EXPECT_EQ(fetch("/cover.jpg"), std::pair(false, true));
}

}  // namespace
}  // namespace pemby
