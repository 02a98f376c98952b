// Asset bundles against a real TLS server: the manager, its screen and the word lists that read from them.

#include <gmock/gmock.h>

#include "app/App.h"
#include "kit/sources/BundleLists.h"
#include "kit/sources/DataManager.h"
#include "platform/bundles/BundleRequest.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Xml.h"
#include "shell/services/bundles/AssetBundleManager.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"
#include "support/TlsServer.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Manager = AssetBundleManager;

const std::string kScene = "L1B1W1_Olympic_Bundled_G";

std::string Sample(const std::string& file) {
    return Files::Read(HeadlessApp::SampleContent() / "L1B1" / file);
}

class AssetBundleTest : public testing::Test {
protected:
    AssetBundleTest() {
        // Resources is left out of the links, so what a test writes below installation /
        // "Resources" lands in the temporary folder and not in the default installation.
        for (const auto& entry : std::filesystem::directory_iterator(Folders::DefaultInstallation())) {
            if (entry.path().filename() != "Resources")
                std::filesystem::create_symlink(entry, installation / entry.path().filename());
        }
        // The word list lies in the data folder under the scene's name, while the scene itself
        // comes from the game bundle published next.
        Files::Replace(data / "Resources/L1B1/JSON" / (kScene + ".json"), R"([{"type":"word","name":"cat"}])");
        Publish("game", MakeZip({{"scenes/" + kScene + ".scene", R"({"game":"Olympic","variant":"Word_To_Pic"})"}}));
        Publish("words", words);
    }

    void Publish(const std::string& name, const std::string& archive, int crc = 1) {
        server.On("/bundles/" + name, {archive});
        server.On("/bundles/" + name + ".manifest", {fmt::format("ManifestFileVersion: 0\nCRC: {}\nHashes:\n", crc)});
    }

    // The old app is gone before the next one is built on the same folders and the same server.
    // What a run has cached in data is therefore there for the next run, and the server's record
    // of requests goes on across restarts.
    void Restart(std::vector<std::string> bundles = {"game", "words"}) {
        app.reset();
        app.emplace(HeadlessDef{.scenes = SceneList(installation.path()),
                                .persistent = data.path(),
                                .installation = installation.path(),
                                .web = {.caFile = TestCertificates::Get().caFile}});
        StartApp({.firstScene = "DownloadAssetBundleScene", .developer = {server.Url(), std::move(bundles)}});
        app->Step(2);
    }

    /// With the game clock stopped, so that the stall watch leaves a transfer alone however slow the machine is.
    bool Shows(std::string_view text) {
        // The scale goes back to 1 even when the text did not come, because the stall watch that
        // AwaitRetry waits for needs a running clock.
        Time::SetScale(0);
        const bool shown = app->WaitForThreads([&] { return app->FindText(text).has_value(); });
        Time::SetScale(1);
        return shown;
    }

    /// Gives the seconds that the stall watch took.
    double AwaitRetry() {
        const auto retries = [&] { return std::ranges::count(app->LogLines(), "Retry Download..."); };
        const double start = Time::Now();
        // The count is taken when the lambda is made, so retries logged earlier do not end the
        // wait.
        app->WaitUntil([&, before = retries()] { return retries() > before; });
        return Time::Now() - start;
    }

    // A failed ASSERT leaves this function but not the test that called it, which runs on with the
    // failure recorded.
    void Download() {
        app->TapText("다운로드");
        ASSERT_TRUE(Shows("다운로드 완료"));
    }

    // The whole target is compared, query included, so a count for words leaves out the requests
    // for words.manifest.
    int Fetches(const std::string& name) const {
        return int(
            std::ranges::count(server.Requests(), "/bundles/" + name + "?t=20260302093000", &ReceivedRequest::target));
    }

    // Both files give an asset named cat, since neither folder nor extension belongs to the name.
    // The type asked for tells them apart.
    const std::string words =
        MakeZip({{"cat.wav", Sample("Audios/cat.wav")}, {"art/cat.png", Sample("Images/cat.png")}});
    TempFolder installation;
    TempFolder data;
    TlsServer server;
    // Declared last and so destroyed first, while the server and the folders that the app uses
    // still exist.
    std::optional<Headless> app;
};

TEST_F(AssetBundleTest, AListDownloadsOnceAgainWhenItsCrcChangesAndEndsInItsScene) {
    Restart();
    // Nothing has been downloaded yet, and this tap must not keep the download that follows from
    // completing.
    app->TapText("열기");
    Download();
    EXPECT_TRUE(app->FindText("100.00% ( 2 / 2 )"));

    // The bytes stay the same and just the CRC in the manifest goes from 1 to 2, so that number
    // alone must cause the second fetch of words. The CRC of game is unchanged and its cached copy
    // serves, which leaves its count at 1.
    Publish("words", words, 2);
    Restart();
    Download();
    EXPECT_EQ(Fetches("game"), 1);
    EXPECT_EQ(Fetches("words"), 2);

    // Deleting empties the cache, so game is fetched a second time although its CRC did not
    // change.
    app->TapText("삭제");
    app->Step(3);
    Download();
    EXPECT_EQ(Fetches("game"), 2);

    app->TapText("열기");
    app->Wait(4);
    EXPECT_EQ(Scenes::ActiveName(), kScene);
    EXPECT_TRUE(app->Logged("SetRound 1"));
}

TEST_F(AssetBundleTest, ABundlesSceneOpensWithItsWordsThoughOneOfItsNameIsInstalled) {
    const std::string scene = HeadlessApp::SceneLike("L1B1W1_FlashcardBasic_*");
    // The installed scene's own file is packed under its installed name, so the name alone cannot
    // tell the two apart. This answer takes the place of the game bundle that the constructor
    // published.
    Publish("game", MakeZip({{scene + ".scene", Files::Read(SceneList().SceneFile(scene).value())}}));
    Files::Replace(data / "Resources/L1B1/JSON" / (scene + ".json"), R"([{"type":"word","name":"cat","image":"cat"}])");
    Files::Replace(data / "Resources/L1B1/Images/cat.png", Sample("Images/cat.png"));
    Restart({"game"});
    Download();
    app->TapText("열기");
    EXPECT_TRUE(app->WaitUntil([&] { return app->FindPicture("cat").has_value(); }, 5));
}

TEST_F(AssetBundleTest, AStalledOrFailedDownloadGoesOnFromItsBundle) {
    // The question mark ends the name, so this answer is for the archive and the manifest keeps
    // the one that Publish gave it.
    server.On("/bundles/words?", {.body = words, .manner = ScriptedAnswer::Manner::Stall});
    Restart();
    app->TapText("다운로드");
    // The finished first bundle counts for 50 percent and half of the second adds 25.
    ASSERT_TRUE(Shows("75.00% ( 2 / 2 )"));
    // Set while the first transfer still hangs, so the retry gets bytes that are no archive. The
    // first retry thus follows a stall and the second a failed download.
    server.On("/bundles/words?", {"no archive"});
    // Shows held the game clock while the first half came in, so a slow machine adds nothing to
    // the time measured here.
    EXPECT_NEAR(AwaitRetry(), 6, 0.2) << "one second in which it moved, and five in which it did not";
    ASSERT_TRUE(Shows("다운로드 에러"));
    Publish("words", words);
    AwaitRetry();
    ASSERT_TRUE(Shows("다운로드 완료"));
    EXPECT_EQ(Fetches("game"), 1);
    // The three fetches are the stalled one, the one that gave no archive and the good one. The
    // game bundle and the manifest of words were not asked for again, so a retry resumes at the
    // bundle that failed with what is already known about it.
    EXPECT_EQ(Fetches("words"), 3);
    EXPECT_EQ(Fetches("words.manifest"), 1);
}

TEST_F(AssetBundleTest, AnEncryptedBundleOpensOnlyWithItsSettings) {
    const std::string key = Cipher::DeriveKey("open sesame", "sea salt", 1000, 64);
    // The words archive is encrypted whole and packed into a second archive, beside an empty entry
    // whose name marks the bundle as encrypted. The 64 derived bytes are split into two halves of
    // 32 for the cipher, so the app has to derive the same bytes to reach the sprite.
    Publish("secret", MakeZip({{"____cryptosign____secret.txt", ""},
                               {"secret.bytes", Cipher::RijndaelEncrypt(key.substr(0, 32), key.substr(32), words)}}));
    Restart({"secret"});
    app->TapText("다운로드");
    ASSERT_TRUE(Shows("다운로드 에러"));
    // The settings appear while the app is running, and its next retry picks them up without a
    // restart.
    Files::Replace(installation / "AESConfig.json", R"({"password":"open sesame","salt":"sea salt"})");
    AwaitRetry();
    ASSERT_TRUE(Shows("다운로드 완료"));
    EXPECT_TRUE(Manager::GetAsset<SpritePtr>("secret", "cat"));
}

TEST_F(AssetBundleTest, NoNameLeavesTheCacheFolder) {
    Restart();
    for (const char* name : {"..", ".", "", "../../myset.json", "/etc/passwd"}) {
        // A cached bundle lies two levels down, as in BundleCache/x.versions/3, so two steps up
        // must end at BundleCache. Normalizing first resolves the dots in a name, and a name that
        // climbed out would end in another folder.
        EXPECT_EQ(BundleCache::FileOf(name, 1).lexically_normal().parent_path().parent_path(), data / "BundleCache")
            << name;
    }
}

TEST_F(AssetBundleTest, LoadedBundlesGiveTheirAssetsUntilTheyAreUnloaded) {
    Restart();
    std::vector<bool> loads;
    // Takes a single name or a list of names, and returns after the callback has come, so the
    // results in loads stand in the order of the calls.
    const auto load = [&](auto names) {
        Manager::LoadAssetBundle(std::move(names), Unowned([&](bool ok, const std::string&) { loads.push_back(ok); }));
        app->WaitForThreads([&, before = loads.size()] { return loads.size() > before; });
    };
    load("game");
    load(Manager::Names{"words", "game", "missing"});
    // One missing name makes the whole second load report false, yet words from the same call
    // stays loaded. The game bundle was asked for twice and is listed once.
    EXPECT_THAT(loads, ElementsAre(true, false));
    EXPECT_THAT(Manager::GetAllAssetBundleName(), ElementsAre("game", "words"));

    Asset later;
    Manager::GetAssetAsync("words", "cat", Unowned([&](const Asset& asset, bool) { later = asset; }));
    app->Step();
    // std::get throws if the callback has not come within the one step, or if it brought the
    // sprite of the same name instead of the clip.
    EXPECT_EQ(std::get<ClipPtr>(later)->name, "cat");
    EXPECT_FALSE(Manager::Contains("words", "words"));
    // Clears the errors gathered so far, so that the last check sees just the one about the
    // unloaded bundle.
    app->TakeErrors();
    Manager::Unload("words");
    EXPECT_FALSE(Manager::Contains("words", "cat"));
    EXPECT_THAT(app->TakeErrors(), ElementsAre("Could not load cat. because words has not loaded."));
}

TEST_F(AssetBundleTest, BothBundleListsGiveTheirWords) {
    Restart();
    Download();
    // Cat is the word and cat the asset, so a mix-up of the two names shows. The entry of type
    // extra must be filtered out, which leaves one word.
    Files::Replace(DataPath::assetbundleJsonFile(), R"({"games":[{"name":"G1","assetbundles":[{"name":"words",
        "objects":[{"type":"sprite","name":"cat"},{"type":"audioclip","name":"cat"}],
        "words":[{"type":"word","name":"Cat","image":"cat","audio":"cat"},{"type":"extra"}]}]}]})");
    Files::Replace(DataPath::assetbundleXmlFile(), R"(<List><AssetBundle xmlns="G1" name="words"><Sprite>cat</Sprite>
        <Word type="word"><W>Cat</W><I>cat</I><A>cat</A></Word><Word type="extra"/></AssetBundle>
        <AssetBundle xmlns="G2" name="other"><Sprite>dog</Sprite></AssetBundle></List>)");

    for (const Words& list : {Utils::LoadFromBundle("G1", "word"), Utils::XmlLoadFromBundle("G1", "word")}) {
        ASSERT_THAT(list, SizeIs(1));
        EXPECT_TRUE(list[0].name == "Cat" && list[0].image && list[0].audio);
    }
    EXPECT_THAT(Utils::LoadFromBundle<SpritePtr>("G1"), ElementsAre(testing::NotNull()));
    EXPECT_THAT(Utils::XmlLoadFromBundle<SpritePtr>("G1"), ElementsAre(testing::NotNull()));
    // The two lists are read independently: G2 stands in the XML file alone, so the JSON list has
    // no bundles for it.
    EXPECT_THAT(Utils::GetBundleList("G2"), IsEmpty());
    EXPECT_THAT(XML::LoadAssetBundleList("G2"), ElementsAre("other"));

    // This text is neither JSON nor complete XML. A broken list must throw, whereas an unknown
    // game gives an empty result.
    for (const Path& list : {DataPath::assetbundleJsonFile(), DataPath::assetbundleXmlFile()})
        Files::Replace(list, "<a>{");
    EXPECT_THROW(Utils::GetBundleList("G1"), JsonError);
    EXPECT_THROW(XML::LoadAssetBundleList("G1"), XmlError);
}

TEST(SampleBundle, HoldsTheWordsThatBothBuiltInListsName) {
    const LocalServer server;
    HeadlessApp app({.server = &server});
    Manager::Initialize(server.Url() + "/bundles", 1);
    // No callback is passed, so the test waits until the bundle's name is listed.
    Manager::DownloadAssetBundle("sample", {});
    ASSERT_TRUE(app.WaitUntil([] { return !Manager::GetAllAssetBundleName().empty(); }));
    const std::string scene = Manager::GetAssetBundleScenePath("sample");
    // The game and the word type are taken from the sample's own scene, so the test goes on
    // working when the sample's words change.
    const std::string game = HeadlessApp::SettingsOf(scene).game;
    const Entry first = HeadlessApp::WordListOf(scene).at(0);
    for (const Words& list : {Utils::LoadFromBundle(game, first.type), Utils::XmlLoadFromBundle(game, first.type)}) {
        EXPECT_EQ(list.at(0).name, first.name);
        for (const Word& word : list) EXPECT_TRUE(word.image && word.audio) << word.name;
    }
}

TEST_F(AssetBundleTest, TheTestServersDocumentGivesWordsByKey) {
    Restart();
    Files::Replace(installation / "Resources/cat.png", Sample("Images/cat.png"));
    server.On("/QuorvXML.xml", {R"(<Games><GAME xmlns="01"/><GAME xmlns="02">
        <File name="a" key="WordInfo"><Name>cat</Name><Image>cat</Image><Audio>none</Audio></File>
        <File name="b" key="Extra"><Name>dog</Name><Image>../dog</Image><Audio/></File></GAME></Games>)"});
    // The part before the first underscore picks the GAME by its xmlns, here 02. Without a third
    // part the files with the key WordInfo are read, and 02_Quiz_Extra reads those with the key
    // Extra.
    const Words plain = XML::Load("02_Quiz");
    ASSERT_THAT(plain, SizeIs(1));
    // No file exists for the audio named none. The word is still listed, with its audio null.
    EXPECT_TRUE(plain[0].image && !plain[0].audio);
    EXPECT_EQ(XML::Load("02_Quiz_Extra").at(0).name, "dog");
    // LoadA groups the entries by key and gives the texts as they are written, so ../dog comes
    // back unresolved. Index 1 is the second element of file b, after its Name.
    EXPECT_EQ(XML::LoadA("02").at("Extra").at(1), (XML::Files{"b", "Image", "../dog"}));

    std::string deep;
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    // The three are an element left open, a nesting of 1000 levels, and a key that comes back
    // after another one. Each must end in an XmlError and not in a partial result or an exhausted
    // stack.
    for (const std::string& wrong :
         {std::string("<Games>"), deep,
          std::string(R"(<GAME xmlns="02"><File key="a"/><File key="b"/><File key="a"/></GAME>)")}) {
        server.On("/QuorvXML.xml", {wrong});
        EXPECT_THROW(XML::LoadA("02"), XmlError);
    }
    server.Stop();
    EXPECT_THROW(XML::Load("02"), std::runtime_error);
}

}  // namespace
}  // namespace pemby
