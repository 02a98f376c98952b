/*
 * Installs level packs from a scripted server into a temporary folder and checks what is left on
 * disk. The fixture publishes and installs a first pack for level 1, so tests can then offer a
 * newer, broken or oversized one. CheckPack returns one code: NEW_OK after an install, PRE_OK when
 * the version already matches, PRE_ERROR on failure. ExpectFailureWithoutTrace compares snapshots
 * of the files taken around a failing check.
 */
#include "shell/services/ContentChackManager.h"
#include "shell/services/ZipManager.h"
#include "support/Disks.h"
#include "support/ServicesApp.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Begins with version "old" of level 1 installed.
class LevelPackTest : public testing::Test {
protected:
    LevelPackTest() {
        app.Publish("1", "old", MakeZip({{"Book/a.txt", "old a"}, {"b.txt", "old b"}}));
        EXPECT_EQ(app.CheckPack("1"), "NEW_OK");
    }

    // Looks the manager up anew on each call and dereferences the result, so the current scene
    // must hold one.
    static ContentChackManager& manager() { return *Scenes::FindFirst<ContentChackManager>(); }

    // Snapshots outer rather than data, so a file that escapes the install root is noticed too. A
    // failed install that recorded its version would show up as PRE_OK when the same version is
    // checked again.
    void ExpectFailureWithoutTrace(const std::string& level = "1") {
        const auto before = FilesIn(outer.path());
        EXPECT_EQ(app.CheckPack(level), "PRE_ERROR");
        EXPECT_EQ(FilesIn(outer.path()), before);
    }

    // Must stay before data and app: members are built in this order and destroyed in reverse, so
    // app is gone before its folder.
    const TempFolder outer;
    const Path data = outer / "data";  ///< Not yet there, as on a first start.
    ServicesApp app{{.persistent = data}};
};

TEST_F(LevelPackTest, APackIsFetchedOnlyWhenItsVersionDiffersAndLevelsShareTheRoot) {
    EXPECT_EQ(app.server.Requests().back().method, "POST");
    EXPECT_EQ(app.CheckPack("1"), "PRE_OK");
    // The version file is still the last request, so no pack was fetched.
    EXPECT_TRUE(app.server.Requests().back().target.ends_with("VerConfig1.json"));
    EXPECT_FALSE(manager().ContentChacView->ActiveSelf());

    app.Publish("R", "r", MakeZip({{"Book/", ""}, {"Book/r.txt", "r"}, {"Empty/", ""}}));
    EXPECT_EQ(app.CheckPack("R"), "NEW_OK");
    app.Publish("1", "new", MakeZip({{"Book/a.txt", "new a"}}));
    EXPECT_EQ(app.CheckPack("1"), "NEW_OK");
    // An install merges into the shared root without clearing it: b.txt from level 1's old pack
    // and r.txt from level R both stay. Empty folders do not appear in this listing, hence the
    // separate check below.
    EXPECT_THAT(FilesIn(data), ElementsAre(Pair("ConfigL1.json", "\xEF\xBB\xBF{\"result\":\"1\",\"message\":\"new\"}"),
                                           Pair("ConfigLR.json", testing::_), Pair("Resources/Book/a.txt", "new a"),
                                           Pair("Resources/Book/r.txt", "r"), Pair("Resources/b.txt", "old b")));
    EXPECT_TRUE(is_directory(data / "Resources/Empty"));
    EXPECT_TRUE(ContentChackManager::IsInstalled("R"));
    EXPECT_FALSE(ContentChackManager::IsInstalled("2"));
}

TEST_F(LevelPackTest, ABadArchiveChangesNothingInsideOrOutsideTheRoot) {
    const ZipItem good{"Book/a.txt", "new a"};
    const std::string whole = MakeZip({good, {"b.txt", "new b"}});
    // All but the empty archive start with a valid entry that would replace Book/a.txt, so a fault
    // found later must leave that file old as well. Seen from data/Resources, ../ConfigL1.json
    // would overwrite the version record, and Book/../../../out would land at outer/out, still
    // inside the snapshot.
    const std::string archives[] = {
        MakeZip({good, {"../ConfigL1.json", "x"}}),
        MakeZip({good, {"Book/../../../out", "x"}}),
        MakeZip({good, {outer / "absolute", "x"}}),
        MakeZip({good, {.name = "link", .bytes = outer.path(), .link = true}, {"link/out", "x"}}),
        MakeZip({good, {.name = "b.txt", .bytes = "new b", .wrongChecksum = true}}),
        MakeZip({good, {"b.txt/in a file", "x"}}),
        whole.substr(0, whole.size() - 30),
        "",
    };
    for (const std::string& archive : archives) {
        // The address difference is the index in archives, which works because the loop binds by
        // reference.
        SCOPED_TRACE(&archive - archives);
        app.Publish("1", "new", archive);
        ExpectFailureWithoutTrace();
    }
}

TEST_F(LevelPackTest, AFullDiskIsAFailedInstall) {
    const TempFolder source;
    Files::Replace(source / "Book/a.txt", std::string(1 << 20, 'a'));
    ASSERT_TRUE(ZipManager::ZipFiles(source / "Book", source / "pack.zip", "", false));
    app.Publish("1", "new", Files::Read(source / "pack.zip"));
    for (const rlim_t room : {100, 100'000}) {  // Too little for the download, and for what it unpacks to.
        const FileSizeLimit limit(room);
        ExpectFailureWithoutTrace();
    }
    // The limit ended with the loop body and the same pack now installs, so the limit alone caused
    // both failures.
    EXPECT_EQ(app.CheckPack("1"), "NEW_OK");

    // An empty zip fits into 100 bytes, so the pack passes and the version of 1000 characters
    // breaks the limit.
    app.Publish("1", std::string(1000, 'v'), MakeZip({}));  // Too little for the version file.
    const FileSizeLimit limit(100);
    ExpectFailureWithoutTrace();
}

TEST_F(LevelPackTest, AServerThatDiesInTheMiddleOfThePackIsAFailedInstall) {
    const std::string pack = MakeZip({{"Book/a.txt", std::string(100'000, 'n')}});
    app.Publish("1", "new", pack);
    // exchange returns true once, so the first request gets a pack cut short and later ones a 502:
    // a retry cannot rescue the install. Copies of the handler share the flag through the
    // shared_ptr.
    app.server.Handle("/backend/upload", [pack, alive = std::make_shared<std::atomic<bool>>(true)](const auto&) {
        return alive->exchange(false) ? ScriptedAnswer{.body = pack, .manner = ScriptedAnswer::Manner::Cut}
                                      : ScriptedAnswer{.status = 502};
    });
    ExpectFailureWithoutTrace();
    app.Publish("1", "new", pack);
    EXPECT_EQ(app.CheckPack("1"), "NEW_OK");
}

TEST_F(LevelPackTest, ALevelThatIsNoPlainNameReachesNeitherDiskNorServer) {
    const size_t requests = app.server.Requests().size();
    // In a path or URL these would climb out of the folder, start a query or fragment, or break a
    // header line.
    for (const char* level : {"", "../1", "1/../../x", "1?x=", "1.json#", "1\r\n"}) ExpectFailureWithoutTrace(level);
    EXPECT_EQ(app.server.Requests().size(), requests);
}

TEST_F(LevelPackTest, AFailureIsShownForTwoSecondsBeforeItIsRaised) {
    app.device.network = Reachability::None;
    const double start = Time::Now();
    ExpectFailureWithoutTrace();
    EXPECT_NEAR(Time::Now() - start, 2, 0.02);
    EXPECT_EQ(manager().mtext->text, "네트웍 연결 상태를 확인 하세요. 2초후 앱을 자동 실행 합니다.");
    EXPECT_TRUE(manager().ContentChacView->ActiveSelf());

    app.device.network = Reachability::Carrier;
    // The version "new" differs from the installed "old", so the check goes on to the pack and
    // fails there. Unlike the offline case, this leaves the panel hidden.
    app.server.On("/backend/data", {.body = ResultJson("new")});
    app.server.On("/backend/upload", {.status = 404});
    ExpectFailureWithoutTrace();
    EXPECT_FALSE(manager().ContentChacView->ActiveSelf());
}

TEST_F(LevelPackTest, ADownloadShowsItsProgressAndEndsWithItsSceneOrTheNextCheck) {
    // Leaves level 2 stuck after half of its 100'000 bytes. The manager is called directly because
    // CheckPack would wait for a result code.
    const auto startStalledDownload = [&] {
        app.server.On("/backend/data/pembynook/VerConfig2", {.body = ResultJson("two")});
        app.server.On("/backend/upload", {.body = std::string(100'000, 'x'), .manner = ScriptedAnswer::Manner::Stall});
        manager().ContentLoadChack("2");
        ASSERT_TRUE(app.WaitForThreads([&] { return manager().mtext->text == "리소스 Downloading... 50.0%"; }));
        EXPECT_FLOAT_EQ(manager().DownloadProgressSlider->Value(), 0.5f);
    };
    const auto before = FilesIn(data);
    startStalledDownload();
    EXPECT_EQ(app.CheckPack("1"), "PRE_OK");
    EXPECT_EQ(FilesIn(data), before);

    startStalledDownload();
    app.Show([](Scene&) {});
    EXPECT_EQ(FilesIn(data), before);
}

TEST_F(LevelPackTest, APreparedInstallSendsNothingAndRecordsTheNextUnpackingOnce) {
    const size_t requests = app.server.Requests().size();
    int codes = 0;
    manager().ResourceLoadComp += Unowned([&](const std::string&) { ++codes; });
    manager().serverVersion = R"({"message":"by hand"})";
    // Each call only prepares a level, and the second replaces the first, so the next successful
    // unpacking records 3 and not 2.
    for (const char* level : {"2", "3"}) manager().VersionChack(level);
    app.Wait(1);
    EXPECT_FALSE(ContentChackManager::IsInstalled("3"));
    Files::Replace(outer / "pack.zip", MakeZip({{"c.txt", "c"}}));
    ASSERT_TRUE(ZipManager::UnZipFiles(outer / "pack.zip", data / "Resources", "", true));
    EXPECT_TRUE(ContentChackManager::IsInstalled("3") && !ContentChackManager::IsInstalled("2"));
    EXPECT_EQ(codes, 1);
    EXPECT_EQ(app.server.Requests().size(), requests);
}

TEST_F(LevelPackTest, TheAppsVersionIsComparedExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.0.0", "APP_OK"}, {"1.0.1", "APP_NEW"}, {"1.0.0c", "APP_CHECK"}, {"1.0.0C", "APP_NEW"}};
    for (const auto& [version, code] : cases) {
        app.server.On("/backend/data/pembynook/AppVersionL1.json", {.body = ResultJson(version)});
        EXPECT_EQ(app.CheckApp("1"), code);
    }
    // No version file was set up for level 2.
    EXPECT_EQ(app.CheckApp("2"), "PRE_ERROR");
}

TEST_F(LevelPackTest, APackedFolderUnpacksOnlyWithItsPassword) {
    const TempFolder work;
    Files::Replace(work / "Top/Sub/가.txt", "text");
    create_directory(work / "Top/Empty");
    ASSERT_TRUE(ZipManager::ZipFiles(work / "Top/", work / "top.zip", "key", true));
    EXPECT_FALSE(ZipManager::UnZipFiles(work / "top.zip", work / "out", "wrong", false));
    EXPECT_TRUE(ZipManager::UnZipFiles(work / "top.zip", work / "out", "key", true));
    // Top and top.zip are gone because both successful calls passed true as their last argument.
    EXPECT_THAT(FilesIn(work.path()), ElementsAre(Pair("out/Top/Sub/가.txt", "text")));
    EXPECT_TRUE(is_directory(work / "out/Top/Empty"));
}

}  // namespace
}  // namespace pemby
