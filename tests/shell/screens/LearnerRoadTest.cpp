// The whole app against the local server: the learner's road, and what can go wrong on it.

#include <gmock/gmock.h>

#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

using namespace LearnerRoad;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the whole app as a learner would, with a Household that owns the local server and hands
// out one Visit per start of the app. What one visit installs is still there for the next, which
// is how the tests tell a first start from a return. They change the server or the network at a
// chosen moment, then wait for log lines, pictures or scene names and compare what the child would
// see. The parameterised part runs one scenario over a table of failures.
constexpr const char* kPack = "upload/pembynook/PembyNookL1.zip";
constexpr const char* kPackFailed = "필수파일에러";
constexpr const char* kMaintenance = "점검중";

// Counts over the whole list of sounds so far, so a test for a new playback has to compare the
// count before with the count after.
int TimesHeard(const Visit& app, const std::string& sound) {
    return int(std::ranges::count(app.Sounds(), sound, &Heard::name));
}

TEST(LearnerRoad, LeadsFromAnEmptyDeviceToTheExitAndResumesWithoutADownload) {
    Household home;
    Visit& first = home.Start();
    WalkAll(first);
    EXPECT_TRUE(first.Logged("NEW_OK"));
    EXPECT_THAT(first.device.calls, ElementsAre("FinishAffinity", "ExitProcess"));
    EXPECT_THAT(first.TakeErrors(), IsEmpty());
    EXPECT_EQ(std::ranges::count(first.LogLines(), "학습데이터 로드 완료"), 1) << "coming back needs no request";

    // With the pack gone from the server, a second start that still asked for it could not
    // succeed, so reaching the menu shows that the installed copy is used.
    home.Withdraw(kPack);
    Visit& second = home.Start();
    AwaitMenu(second, 1);
    EXPECT_TRUE(second.Logged("PRE_OK"));
    EXPECT_FALSE(second.Logged("PembyNookL1.zip"));
    EXPECT_THAT(second.TakeErrors(), IsEmpty());
}

TEST(LearnerRoad, TheIntroLoopsUntilThereIsANetwork) {
    Household home;
    Visit& app = home.Start();
    app.device.network = Reachability::None;
    app.AwaitPicture("intro.mp4");
    app.Wait(13);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kIntro);
    // Thirteen seconds must hold at least three checks. The 4.1 seconds allowed below are then
    // enough for the next check to notice the network.
    EXPECT_GE(std::ranges::count(app.LogLines(), "네트웍 연결 상태를 확인 하세요."), 3);

    app.device.network = Reachability::Wifi;
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::ActiveName() == SceneNames::kBookSelect; }, 4.1f));
}

TEST(LearnerRoad, CarrierDataCanBeAcceptedOrLeftForWifi) {
    Household home;
    Visit& leaving = home.Start();
    WalkGuides(leaving);
    EXPECT_THAT(leaving.device.calls, ElementsAre("MoveTaskToBack", "Quit"));

    Visit& byKey = home.Start(SceneNames::kWifiGuide);
    byKey.PressKey(Key::Escape);
    EXPECT_THAT(byKey.device.calls, ElementsAre("MoveTaskToBack", "Quit"));

    Visit& staying = home.Start();
    staying.device.network = Reachability::Carrier;
    staying.Choose("ok");
    OpenBook(staying, 2);
}

// One row of the failure table: how the device starts out, what goes wrong before the visit under
// test, and what the child should see afterwards.
struct Trouble {
    const char* name;
    bool returning;  ///< The pack is installed and book 3 was the last one.
    void (*arrange)(Household&);
    const char* settledBy;  ///< The log line after which nothing more happens.
    // The title of the popup that is expected to stay up, or empty when there should be none.
    std::string popup;
};

class LearnerTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(LearnerTrouble, KeepsTheChildAtTheShelves) {
    const Trouble& trouble = GetParam();
    Household home;
    // This visit has to come before arrange, which may stop the server or withdraw the pack that
    // the visit installs.
    if (trouble.returning) OpenBook(home.Start(), 3);
    trouble.arrange(home);

    Visit& app = home.Start();
    app.AwaitLog(trouble.settledBy);
    // The long wait gives a late popup or scene change time to show up before the state is
    // checked.
    app.Wait(20);
    ASSERT_EQ(Scenes::ActiveName(), SceneNames::kBookSelect);
    // Both titles are checked in every case, so the wrong popup fails the test as surely as a
    // missing one. An empty popup matches neither title and demands that both are absent.
    for (const char* title : {kPackFailed, kMaintenance}) EXPECT_EQ(bool(app.FindText(title)), trouble.popup == title);
    EXPECT_EQ(bool(app.FindText("닫기")), trouble.popup == kPackFailed);
    EXPECT_EQ(app.LessonPictures().size(), trouble.returning ? 11U : 0U);
    if (!trouble.returning) return;
    EXPECT_EQ(app.FindPicture("L1B3_cover")->color.a, 1) << "the last book is marked";
    EXPECT_LT(app.FindPicture("L1B1_cover")->color.a, 1);

    // The maintenance popup offers no close button, so that case goes on to the cover with the
    // popup still up and is expected to stay at the shelves.
    if (trouble.popup == kPackFailed) app.TapText("닫기");
    app.Choose("L1B7_cover");
    app.Step();
    EXPECT_EQ(Scenes::ActiveName(), trouble.popup == kMaintenance ? SceneNames::kBookSelect : SceneNames::kMainMenu);
}

void StopServer(Household& home) {
    home.server.Stop();
}

// The changed version makes the app want the pack again although one is installed, and the
// download then finds nothing.
void LosePack(Household& home) {
    home.Announce("VerConfig1", "newer");
    home.Withdraw(kPack);
}

// Here the download itself succeeds, but its bytes cannot be unpacked. The installed pack has to
// survive that too.
void DamagePack(Household& home) {
    home.Announce("VerConfig1", "newer");
    home.Publish(kPack, "no archive");
}

// The last two rows settle on the same log line and differ in the announced version: "c" must
// bring up the maintenance popup, while "9.0.0" must bring up none and leave the books usable.
const Trouble kTroubles[] = {
    {"ServerDownAtTheFirstStart", false, StopServer, kPackFailed, kPackFailed},
    {"ServerDownLater", true, StopServer, kPackFailed, kPackFailed},
    {"FailedDownloadOverAnInstalledPack", true, LosePack, kPackFailed, kPackFailed},
    {"DamagedDownloadOverAnInstalledPack", true, DamagePack, kPackFailed, kPackFailed},
    {"Maintenance", true, [](Household& home) { home.Announce("AppVersionL1", "c"); }, "<=서버", kMaintenance},
    {"NewerApp", true, [](Household& home) { home.Announce("AppVersionL1", "9.0.0"); }, "<=서버", ""},
};
// The name of the row becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, LearnerTrouble, testing::ValuesIn(kTroubles),
                         [](const auto& trouble) { return trouble.param.name; });

TEST(LearnerRoad, TheMenuSaysThatItsBookCannotBeHadAndTriesAgain) {
    constexpr const char* kApology = "책을 가져오지 못했어요";
    Household home;
    Visit& app = home.Start();
    // The server is stopped only after this line, when the shelves have what they asked for. The
    // failure then falls on the request for the book.
    app.AwaitLog("학습이력이 없습니다.");
    home.server.Stop();
    app.Choose("L1B2_cover");
    app.AwaitText(kApology);
    app.TapText("다시 하기");
    // The retry must take the apology down at once. Its return afterwards proves that a second
    // attempt was made and failed as well.
    EXPECT_FALSE(app.FindText(kApology));
    app.AwaitText(kApology);

    home.server.Start();
    app.TapText("다시 하기");
    app.AwaitLog("학습데이터 로드 완료");
    app.Choose("story");
    app.AwaitPicture("B2L1_story.mp4");
    // The failed attempts must not leave extra click handlers behind, which would log one tap
    // several times.
    EXPECT_EQ(std::ranges::count(app.LogLines(), "MenuClick : Story"), 1);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(LearnerRoad, VacationBooksPlayTheEarlierBooksAsAList) {
    Household home;
    Visit& app = home.Start();
    OpenBook(app, 6);
    app.Choose("song_1");
    // The song list of book 6 runs through books 1 to 5 in order and then returns to the menu by
    // itself. For book 11, further down, the list starts at book 7, so it does not reach back past
    // book 6.
    for (int book = 1; book <= 5; ++book) app.AwaitPicture(fmt::format("B{}L1_song.mp4", book));
    AwaitMenu(app, 6);
    app.Choose("chant_1");
    app.AwaitPicture("B1L1_chant.mp4");
    app.Choose("back");
    AwaitMenu(app, 6);

    app.Choose("back");
    OpenBook(app, 11);
    app.Choose("chant_1");
    app.AwaitPicture("B7L1_chant.mp4");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

/// Stops in the frame that has built the next screen, which has yet to start. A request that is sent then stands for a
/// slow one from the screen before: the local server is too quick to leave one in flight.
void TapUntilBuilt(Visit& app, const std::string& picture, const char* next) {
    app.AwaitPicture(picture);
    app.Wait(1);
    const Vec2 at = app.FindPicture(picture)->Centre();
    // Press and release are sent separately so that WaitUntil can stop in the very frame in which
    // the active scene changes.
    app.Press(at);
    Input::Send(PointerInput{PointerInput::Phase::Up, at});
    ASSERT_TRUE(app.WaitUntil([&] { return Scenes::ActiveName() == next; }));
}

TEST(LearnerRoad, ARequestLeftOverFromTheScreenBeforeDisturbsNeitherTheMenuNorTheShelves) {
    Household home;
    Visit& app = home.Start();
    TapUntilBuilt(app, "L1B2_cover", SceneNames::kMainMenu);
    // Sent before AwaitMenu lets further frames run, so the answer arrives while the menu is
    // starting up.
    ASSERT_TRUE(NetController::instance->DataLoad("/data/pembynook/AppVersionL1.json", LDType::VersionChack));
    AwaitMenu(app, 2);

    TapUntilBuilt(app, "back", SceneNames::kBookSelect);
    ASSERT_TRUE(EduDataController::instance->myBookLoad());
    app.AwaitLog("학습이력이 없습니다.");
    OpenBook(app, 4);
    app.Choose("story");
    app.AwaitPicture("B4L1_story.mp4");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(LearnerRoad, ThePhonicsScreenRestsDuringAGameAndComesBackWithItsMusic) {
    Household home;
    Visit& app = home.Start();
    OpenBook(app, 1);
    app.Choose("phonics");
    app.AwaitScreen(SceneNames::kPhonics);
    // A lesson picture carries the name of its scene, so this string serves both to tap the
    // thumbnail and to recognise the running game.
    const std::string game = app.LessonPictures().at(0);
    app.Choose(game);
    app.Await("the game", [&] { return Scenes::ActiveName() == game; });
    EXPECT_FALSE(app.FindPicture("viaduct"));
    // Counted while the game is active, so the one extra playback expected below can only come
    // from the return to the phonics screen.
    const int before = TimesHeard(app, "country");

    app.Choose("back");
    app.AwaitScreen(SceneNames::kPhonics);
    EXPECT_TRUE(app.FindPicture(game));
    EXPECT_EQ(TimesHeard(app, "country"), before + 1);
}

}  // namespace
}  // namespace pemby
