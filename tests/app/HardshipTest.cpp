// The whole app on a device that lacks something: room, a sound card or a key store.

#include <gmock/gmock.h>

#include "kit/GameHistoryManager.h"
#include "platform/media/Speaker.h"
#include "support/Disks.h"
#include "support/ServicesApp.h"
#include "support/walk/AccountRoad.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

using namespace LearnerRoad;
using namespace ParentSteps;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum SmallDisk::State;

constexpr const char* kPackFailed = "필수파일에러";

// Runs each test once for every disk state listed at the instantiation below.
class DataFolder : public testing::TestWithParam<SmallDisk::State> {
protected:
    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << "mounting is not permitted here";
    }

    // home comes first because the disk is mounted on its data folder; destruction runs the other
    // way, so the disk goes before the household.
    Household home;
    const SmallDisk disk{home.DataFolder()};
};

TEST_P(DataFolder, AFirstStartSaysThatThePackFailedAndTheNextOneInstallsIt) {
    disk.Become(GetParam());
    Visit& app = home.Start();
    app.AwaitText(kPackFailed);
    // A pack that failed must not leave its file behind, or the next start could take it for
    // installed.
    EXPECT_FALSE(Files::Exists(home.DataFolder() / "ConfigL1.json"));

    disk.Become(Sound);
    OpenBook(home.Start(), 1);
}

TEST_P(DataFolder, TheInstalledLessonsStayPlayableAndNoFileSuffers) {
    OpenBook(home.Start(), 1);
    // A new version makes the next start fetch the pack again, this time onto a disk that cannot
    // take it.
    home.Announce("VerConfig1", "newer");
    Visit& app = home.Start();
    disk.Become(GetParam());
    const auto before = FilesIn(home.DataFolder());

    Dismiss(app, kPackFailed);
    OpenBook(app, 2);
    // Drops the errors of the failed pack, so that those checked below come from the game.
    app.TakeErrors();
    PlayPhonicsGame(app);
    // Each also holds for an empty list, so the errors must be shown to exist as well.
    EXPECT_THAT(app.TakeErrors(), testing::AllOf(Not(IsEmpty()), Each(HasSubstr("cannot write"))));
    EXPECT_TRUE(FilesIn(home.DataFolder()) == before);

    // With room again, the next candy takes those to the disk that could not be saved.
    disk.Become(Sound);
    // Read before AddCorrect, which raises the count by one and saves the total. The fresh start
    // must then show the unsaved answers plus that one.
    const int unsaved = GameHistoryManager::gh.CorrectAnswers;
    ASSERT_GT(unsaved, 0);
    GameHistoryManager::instance->AddCorrect();
    Visit& later = home.Start();
    EXPECT_EQ(GameHistoryManager::gh.CorrectAnswers, unsaved + 1);
    later.AwaitLog("NEW_OK");
}

TEST_P(DataFolder, AutomaticLoginStillLeadsToTheLessons) {
    Visit& first = home.Start(SceneNames::kAccount);
    AccountRoad::Enrol(first);
    AccountRoad::SkipTutorial(first);
    Visit& second = home.Start(SceneNames::kAccount);
    CloseNotices(second);
    Press(second, "자동 로그인");

    disk.Become(GetParam());
    AccountRoad::AwaitLesson(home.Start(SceneNames::kAccount), 1);
    // A failed write must not have cost the saved login: it has to work again on the sound disk.
    disk.Become(Sound);
    AccountRoad::AwaitLesson(home.Start(SceneNames::kAccount), 1);
}

INSTANTIATE_TEST_SUITE_P(, DataFolder, testing::Values(Full, ReadOnly),
                         [](const auto& test) { return test.param == Full ? "Full" : "ReadOnly"; });

TEST(NoSoundCard, IsSaidOnceAndMoviesAndGamesRunToTheirEnds) {
    Household home;
    Visit& app = home.Start();
    // Naming a driver that does not exist makes SDL fail to open the sound. The variable belongs
    // to the whole process, so it is removed as soon as the speaker has tried.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const Speaker speaker;
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(Speaker::Open());
    EXPECT_TRUE(app.Logged("Playing without sound"));
    WalkAll(app);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(NoKeyStore, AutomaticLoginGivesWayToTypingThePassword) {
    Household home;
    home.keyStore->available = false;
    Visit& first = home.Start(SceneNames::kAccount);
    CloseNotices(first);
    SignUp(first, {});
    Press(first, "자동 로그인");
    LogInToParentPage(first, {});
    EXPECT_TRUE(first.Logged("There is no key store"));
    // Without a key store the password may not end up readable in a file instead, so every file is
    // searched for it.
    for (const auto& [name, bytes] : FilesIn(home.DataFolder()))
        EXPECT_THAT(bytes, Not(HasSubstr(Parent().password))) << name;

    // Automatic login was switched on, but there was nowhere to keep the password, so the second
    // start has to accept a typed one.
    Visit& second = home.Start(SceneNames::kAccount);
    CloseNotices(second);
    LogInToParentPage(second, {});
    EXPECT_THAT(second.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace pemby
