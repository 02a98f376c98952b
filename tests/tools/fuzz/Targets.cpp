/*
 * Pairs each reader of outside data with inputs to start from. A maker function builds the seeds
 * and a function that reads one input, with a repair of the damaged bytes where the format needs
 * it. An ordinary exception means that the input was refused, while a Finding means that a promise
 * was broken, such as a record that does not survive a save. Many readers share one app, kept
 * alive by the function that captures it, so its state carries over from input to input. The name
 * of an input matters too: several readers look up the scene or the request by it.
 */
#include "tools/fuzz/Targets.h"

#include <fnmatch.h>

#include "app/SceneList.h"
#include "kit/CSV.h"
#include "kit/GameHistory.h"
#include "kit/launch/GameLobbyClass.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Text.h"
#include "platform/media/AudioData.h"
#include "platform/media/Speaker.h"
#include "platform/media/movie/Decoders.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Rig.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Xml.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "shell/services/RecordJson.h"
#include "shell/services/RequestKinds.h"
#include "shell/services/SettingsFile.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"
#include "support/Movies.h"
#include "support/TlsClient.h"
#include "support/ZipBytes.h"
#include "support/walk/AccountRoad.h"
#include "tools/fuzz/Mutator.h"

namespace pemby::Fuzz {
namespace {

namespace fs = std::filesystem;

/// The smallest `most` files below a folder whose names match a pattern.
Inputs FilesLike(const Path& folder, const char* pattern, size_t most = 1000) {
    // The size comes first in the pair, so sorting puts the smallest files in front, and equal
    // sizes go by path.
    std::vector<std::pair<std::uintmax_t, Path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (fnmatch(pattern, entry.path().filename().c_str(), 0) == 0) files.emplace_back(entry.file_size(), entry);
    }
    // Without seeds there would be nothing to damage, so a wrong pattern or folder is reported at
    // once.
    if (files.empty()) throw std::runtime_error(fmt::format("no {} in {}", pattern, folder.string()));
    std::ranges::sort(files);
    files.resize(std::min(files.size(), most));
    Inputs inputs;
    // Keeps the file name without its folders. WordLists and SceneFiles get their scene from it.
    for (const auto& [size, file] : files) inputs.push_back({file.filename(), Files::ReadText(file)});
    return inputs;
}

Inputs BuiltIn(const char* pattern, size_t most = 1000) {
    return FilesLike(Folders::DefaultInstallation(), pattern, most);
}

Inputs operator+(Inputs some, const Inputs& more) {
    some.insert(some.end(), more.begin(), more.end());
    return some;
}

/// A logged error is how the app refuses an input.
void RefuseIfLogged(Headless& app) {
    if (const auto errors = app.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
}

/// Keeps off the edges, where the ways out are.
void TapBlindly(Headless& app, int moves, std::uint64_t seed) {
    constexpr float kBetweenMoves = 0.3f;
    Dice dice(seed);
    // Between 10 and 90 percent of the width, and between 10 and 80 percent of the height.
    const auto somewhere = [&] { return Vec2{dice.Range(0.1f, 0.9f), dice.Range(0.1f, 0.8f)} * Screen::Size(); };
    for (int move = 0; move < moves; ++move) {
        const Vec2 at = somewhere();
        // Every fourth move is a drag, starting with the first: 20 moves are 5 drags and 15 taps.
        // The same seed gives the same moves, so a failure can be repeated with its input.
        move % 4 == 0 ? app.Drag(at, somewhere(), kBetweenMoves) : app.Tap(at);
        app.Wait(kBetweenMoves);
    }
    app.Look();
}

// Requests and answers.

struct FormSeed {
    // `kind` names the request as the app knows it, `action` is the end of its address, and `form`
    // the body. Answers, Requests and SendForms all work from the same list.
    LDType kind;
    const char* action;
    const char* form;
};

/// In an order in which the server accepts each.
constexpr FormSeed kForms[] = {
    {LDType::EmailChack, "UserMngAction?cmd=overlapMobile", "email_id=a&email_domain=b.kr"},
    {LDType::UserAdd, "UserMngAction?cmd=writeMobile", "email_id=a&email_domain=b.kr&password=pw&name=A&cellno=010"},
    {LDType::UserLogin, "loginUser?cmd=loginMobile", "userid=a%40b.kr&password=pw"},
    {LDType::ChildAdd, "ChildrenMngAction?cmd=writeMobile",
     "parent_code=1&name=B&nickname=B&birthday=20200101&learning_level=1&book_no=1&lesson_no=1"},
    {LDType::ChildEdit, "ChildrenMngAction?cmd=updateMobile",
     "parent_code=1&user_code=1&name=C&nickname=C&learning_level=1&book_no=2&lesson_no=1"},
    {LDType::ChildSelect, "UserMngAction?cmd=updateMobile", "search_type=C_S_C&user_code=1&select_child=1"},
    {LDType::UserEdit, "UserMngAction?cmd=updateMobile", "search_type=L_U&user_code=1&name=D&tutorial=Y"},
    {LDType::ChildList, "UserMngList?cmd=json_list", "user_code=1&rowCount=10&pageNum=1"},
    {LDType::MyBookLesson, "CompStudyAction?cmd=view_lesson_json", "user_code=1&book_num=1"},
    {LDType::LessonComp, "CompStudyAction?cmd=writeMobileLesson",
     "parent_code=1&user_code=1&level_num=1&book_num=1&lesson_num=2"},
    {LDType::MovieComp, "CompStudyAction?cmd=writeMobile",
     "parent_code=1&user_code=1&contents_seq=1&compensation_candy=3"},
    {LDType::Products, "ProductList?cmd=json_list", "level=2&rowCount=2&pageNum=1"},
    {LDType::GameData, "ContentsList?cmd=json_list", "contents_type_code=NOOKGAME&level=1&book=1&rowCount=3&pageNum=1"},
    {LDType::MyBookMovie, "ContentsList?cmd=json_list", "contents_type_code=MOVIE&level=1&book=1&string_1=1,5"},
    {LDType::Notice, "ContentsList?cmd=json_menu_contents_list", "contents_type_code=NOTICE"},
    {LDType::PwReset, "UserMngAction?cmd=pwReset", "userid=c%40b.kr"},
    {LDType::UserLogOut, "loginUser?cmd=logoutMobile", ""},
};

std::string PathOf(const FormSeed& seed) {
    return fmt::format("/backend/actions/{}", seed.action);
}

/// Gives the answers, and leaves the server with an account and a child.
Inputs SendForms(const LocalServer& server) {
    TlsClient client(server.Port(), server.CaFile());
    Inputs answers;
    for (const FormSeed& seed : kForms) {
        // Each answer is filed under the name of its request kind, by which Answers finds the
        // matching kind again.
        answers.push_back({std::string(KindOf(seed.kind).name), client.Post(PathOf(seed), seed.form).body});
    }
    return answers;
}

Reader Answers() {
    // The server lasts just for this statement. The seeds hold its answers as bytes, and the
    // reader below needs no server.
    const Inputs seeds = SendForms(LocalServer());
    return {seeds, [app = std::make_shared<HeadlessApp>()](const Input& input) {
                const auto nameOf = [](const FormSeed& seed) { return KindOf(seed.kind).name; };
                // Relies on the input's name being one that SendForms gave. With another name the
                // search would end behind the list.
                const RequestKind& kind = KindOf(std::ranges::find(kForms, input.name, nameOf)->kind);
                // Hands the parsed answer straight to the code that takes it in the app, without a
                // request going out first.
                kind.take(Json::Parse(input.bytes), *NetController::instance, kind.name);
            }};
}

/// The sample's catalogue, cut down to what a child at the first book is shown.
std::string FirstBooksCatalogue() {
    // The whole catalogue would make the run slow and spread the damage over entries that are not
    // shown at this stage.
    const Json all = Json::Parse(Files::ReadText(server::ContentServerDef::DefaultContent() / "catalogue.json"));
    std::vector<Json> contents = all["contents"].Items();
    // Keeps the entries with 1 in both numbers. A missing one counts as 1, so an entry without
    // either stays, while "1" and "2" join to "12" and the entry goes.
    std::erase_if(contents,
                  [](const Json& item) { return item["int_1"].AsText("1") + item["int_2"].AsText("1") != "11"; });
    const std::vector<Json>& books = all["books"].Items();
    // `at` throws if the sample has fewer than two books, so a changed sample is noticed here.
    return Json::Object({{"books", Json::Array({books.at(0), books.at(1)})}, {"contents", Json::Array(contents)}})
        .Dump();
}

/// Answers that are well formed but hold anything, on the screens that show them.
Reader Catalogues() {
    // One household serves all inputs. Enrolling and skipping the tutorial are slow, and are done
    // once, before the first input.
    const auto home = std::make_shared<Household>();
    Visit& first = home->Start(SceneNames::kAccount);
    AccountRoad::Enrol(first);
    AccountRoad::SkipTutorial(first);
    // `app` is only a reference into the household, so the function has to hold `home` as well to
    // keep it alive.
    const auto read = [home, &app = first](const Input& input) {
        using namespace SceneNames;
        // The catalogue is replaced while the server is down, so that it starts with the new one
        // and never reads a file half written.
        home->server.Stop();
        home->Publish("../../catalogue.json", input.bytes);
        home->server.Start();
        // These two calls come after the restart, so that whatever they fetch is already from the
        // new catalogue.
        EduDataController::instance->EduConReSet();
        NetController::instance->SetSelectChild(NetController::instance->SelectChild());
        // Every screen gets two seconds to show the content and then four moves. The size of the
        // input serves as the seed, so the same input is always met by the same moves.
        for (const char* screen : {kLesson, kSong, kListen, kPhonics, kGameBox, kBookStore, kParent, kMainMenu}) {
            Scenes::Load(screen);
            app.Wait(2);
            TapBlindly(app, 4, input.bytes.size());
        }
        // One check at the end covers all eight screens. An error logged on the first does not
        // keep the others from being shown.
        RefuseIfLogged(app);
    };
    return {{{"catalogue.json", FirstBooksCatalogue()}}, read};
}

Reader Requests() {
    // The same path serves all five seeds written out here, which differ in how they ask:
    // compressed, by ranges, in chunks and as a form in parts. The forms of the app follow.
    constexpr std::string_view kFile = "/backend/upload/certifcheckimg.jpg";
    Inputs seeds{
        {"file", fmt::format("GET {} HTTP/1.1\r\nHost: a\r\nAccept-Encoding: gzip, br\r\n\r\n", kFile)},
        {"range", fmt::format("GET {} HTTP/1.1\r\nRange: bytes=10-99\r\n\r\n", kFile)},
        {"ranges", fmt::format("HEAD {} HTTP/1.1\r\nRange: bytes=-5, 7-\r\n\r\n", kFile)},
        {"chunks", fmt::format("POST {} HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=1\r\n0\r\n\r\n", kFile)},
        {"parts", fmt::format("POST {} HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n--b\r\n"
                              "Content-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--b--\r\n",
                              kFile)},
    };
    for (const FormSeed& seed : kForms) {
        // The POST seeds have no Content-Length. RepairContentLength adds one that fits the body
        // as the damage has left it, since a stale number would cut the body short or leave the
        // server waiting.
        seeds.push_back({std::string(KindOf(seed.kind).name),
                         fmt::format("POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n{}",
                                     PathOf(seed), seed.form)});
    }
    const auto server = std::make_shared<LocalServer>();
    // The answers are dropped here. What counts is that the server now has an account and a child,
    // so that the damaged forms have something to act on.
    SendForms(*server);
    const auto read = [server](const Input& input) {
        const std::string answer = SendRaw(server->Port(), input.bytes);
        // A status of 500 or above means that the server itself failed, and is a finding. Any
        // other answer outside the 200s is a refusal, reported by its status line.
        if (answer.starts_with("HTTP/1.1 5")) throw Finding("the server failed: " + answer);
        if (!answer.starts_with("HTTP/1.1 2")) throw std::runtime_error(answer.substr(0, answer.find('\r')));
    };
    return {seeds, read, RepairContentLength};
}

// What the app keeps in its data folder.

Reader SettingsFiles() {
    // A few filled fields are enough of a seed, as the mutator puts other values into them.
    const Json record = ToJson(MySettingModel{.uid = "a@b.kr", .EduBook = "1", .ToDayTime = "20260302"});
    return {{{"myset.json", record.Dump()}}, [app = std::make_shared<Headless>()](const Input& input) {
                const Path file = Folders::Persistent() / input.name;
                Files::Replace(file, input.bytes);
                const MySettingModel settings = SettingsFile::Load(file);
                // Has to come before the save: a file that was refused on loading says nothing
                // about whether settings survive.
                RefuseIfLogged(*app);
                SettingsFile::Save(file, settings);
                // The user's id stands for the whole: it is the one field compared after the
                // second load.
                if (SettingsFile::Load(file).uid != settings.uid) throw Finding("the settings did not survive a save");
            }};
}

Reader PlayRecords() {
    const auto app = std::make_shared<Headless>();
    return {{{"gamehistory.json", GameHistory::Fresh().ToJson()}}, [app](const Input& input) {
                // Stands outside the `try`, so an input that cannot be read is a plain refusal.
                // Only a record that was accepted has to survive a save.
                const GameHistory record = GameHistory::FromJson(input.bytes).value();
                try {
                    if (GameHistory::FromJson(record.ToJson())->ToString() == record.ToString()) return;
                } catch (const std::runtime_error& error) {
                    // The app wrote this text itself, so failing to read it is no refusal. The
                    // error becomes a Finding, or it would pass for one.
                    throw Finding(fmt::format("the saved record cannot be read: {}", error.what()));
                }
                throw Finding("the record did not survive a save");
            }};
}

void ReadPreferences(const Input& input) {
    // A new folder for every input, so the key "copy" written below does not reach the next one.
    const TempFolder folder;
    Files::Replace(folder / input.name, input.bytes);
    const Preferences preferences(folder.path());
    // Every key is read as a whole number, a share and a text, whatever the file holds there. That
    // takes in the conversions between kinds, and the values go back through the setters.
    for (const char* key : {"text", "whole", "share"}) {
        Preferences::SetInt("copy", Preferences::GetInt(key));
        Preferences::SetFloat("copy", Preferences::GetFloat(key));
        Preferences::SetString("copy", Preferences::GetString(key));
    }
}

Reader PreferenceFiles() {
    return {{{"preferences.json", R"({"text":"가","whole":3,"share":0.25})"}}, ReadPreferences};
}

// What a game is given.

void PlayBlindly(HeadlessApp& app, const std::string& scene, const SceneBuilder& build) {
    constexpr int kMoves = 20;
    // Prepares the run before the scene is built, because a scene may read its surroundings while
    // it is being built.
    PrepareTestRun(scene);
    app.Show(build, scene);
    // The seed is fixed, so two inputs for the same scene get the same 20 moves and differ in
    // their content alone.
    TapBlindly(app, kMoves, 1);
    RefuseIfLogged(app);
}

Reader WordLists() {
    Inputs seeds = FilesLike(HeadlessApp::SampleContent(), "L*_[GM].json");
    // A list can only be tried if its scene has a file, since PlayBlindly has to build that scene.
    std::erase_if(seeds, [](const Input& list) { return !SceneList().SceneFile(Path(list.name).stem()); });
    return {seeds, [](const Input& input) {
                const std::string scene = Path(input.name).stem();
                // A new app for each input, and the list replaced before the scene is built, so
                // that no earlier list is still in use.
                HeadlessApp app;
                app.ReplaceWordListFile(scene, input.bytes);
                PlayBlindly(app, scene, SceneList()(scene));
            }};
}

Reader SceneFiles() {
    return {BuiltIn("*.scene"), [](const Input& input) {
                const std::string scene = Path(input.name).stem();
                const Path file = SceneList().SceneFile(scene).value();
                const TempFolder installation;
                // The damaged file lies at the same relative path as the real one, in an
                // installation that holds nothing else. The real installation stays untouched.
                Files::Replace(installation / file.lexically_relative(Folders::DefaultInstallation()), input.bytes);
                // Parses the settings on their own first, so a file that is refused here costs no
                // start of an app.
                Settings::Parse(scene, input.bytes);
                HeadlessApp app;
                // This list reads from the temporary installation, while the one above only told
                // where the file belongs.
                PlayBlindly(app, scene, SceneList(installation.path())(scene));
            }};
}

Reader Tables() {
    // The added table has a doubled quote, a comma and a line break inside quotes, and a row of
    // two empty cells, so these rules are tried whether or not a built-in table uses them.
    return {BuiltIn("*.csv") + Inputs{{"quoted.csv", "Name,Image\r\n\"a, \"\"b\"\"\",\"c\nd\"\r\n,\r\n"}},
            [](const Input& input) { CSV::Parse(input.bytes); }};
}

Reader Documents() {
    // A small document with a declaration, an entity of its own, two namespaces, a comment,
    // character references and a CDATA section, so that damage can strike any of them.
    constexpr const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?><!DOCTYPE l [<!ENTITY e "x">]>
<l xmlns="urn:a" xmlns:p="urn:p"><!-- c --><p:w key="1" name='&lt;&#xAC00;&e;'>cat<i>a</i><![CDATA[<]]></p:w><i/></l>)";
    // The search walks the parsed tree and compares namespaces. In the seed it finds both `i`
    // elements, as the one inside `p:w` has the default namespace too.
    return {{{"list.xml", kDocument}},
            [](const Input& input) { XmlElement::Parse(input.bytes).ElementsByTagName("i", "urn:a"); }};
}

Reader Rigs() {
    return {BuiltIn("*.rig"), [app = std::make_shared<Headless>()](const Input& input) {
                const auto rig = std::make_shared<const Rig>(Rig::Parse(input.bytes));
                Ref<Animator> animator;
                // The rig is shared with the animator, so it outlives this call for as long as the
                // scene plays it.
                app->Show([&](Scene& scene) { animator = scene.Root().AddChild("Rig").Add<Animator>(rig); });
                for (const RigState& state : rig->states) {
                    animator->Play(state.name, 0.9f);
                    app->Step(4);
                }
                // Sets the parameter of every transition in turn, whether or not the present state
                // is one that it leaves. The step after each lets the animator act on it.
                for (const RigTransition& transition : rig->transitions) {
                    transition.isTrigger ? animator->SetTrigger(transition.parameter)
                                         : animator->SetBool(transition.parameter, transition.value);
                    app->Step();
                }
            }};
}

Reader RichTexts() {
    const Inputs seeds{
        {"tags", "<b>A <color=#ff0000>c</color>at</b> <size=150%>고양이</size> <mark=#00000080>sat</mark> <lt>"},
        {"lines", "<color=red><size=40>one\ntwo</size> <mark>셋 넷</mark>\tfive six seven eight nine ten"},
    };
    // A small screen keeps the drawing of each input cheap.
    return {seeds, [app = std::make_shared<Headless>(HeadlessDef{.screen = {320, 180}})](const Input& input) {
                app->Show([&](Scene& scene) {
                    AddCamera(scene.Root());
                    // The same text is laid out three times, since shrinking, wrapping and
                    // spilling break lines in different ways.
                    for (const Overflow overflow : {Overflow::Shrink, Overflow::Wrap, Overflow::Spill}) {
                        Text& text =
                            AddText(scene.Root(), input.bytes,
                                    {.frame = {.size = {6, 3}}, .style = {.overflow = overflow, .outline = 0.1f}});
                        // Goes from a place to an offset in the text and back to a place, which
                        // damaged tags and characters could lead out of range.
                        text.CaretX(text.OffsetAt(1));
                    }
                });
                // Layout alone would not touch the glyphs and marks, so the picture is drawn as
                // well.
                app->Capture();
            }};
}

// Archives and media.

Reader Archives() {
    // The smallest file of each kind, which leaves more of an archive's bytes to its headers,
    // where damage tells most.
    const Inputs files = BuiltIn("*.png", 1) + BuiltIn("*.wav", 1) + BuiltIn("*.scene", 1);
    const TempFolder folder;
    // The first source has no file behind it and stands for the folder itself.
    std::vector<ZipSource> sources{{"book/"}};
    std::vector<ZipItem> items;
    for (const Input& file : files) {
        Files::Replace(folder / file.name, file.bytes);
        sources.push_back({"book/" + file.name, folder / file.name});
        items.push_back({file.name, file.bytes});
    }
    WriteZip(folder / "packed.zip", sources);
    // The same content behind a password, so that the reader's decryption gets damaged input too.
    WriteZip(folder / "locked.zip", sources, "secret");
    // FilesLike reads both archives into memory here, before the temporary folder goes away at the
    // end of the function.
    return {FilesLike(folder.path(), "*.zip") + Inputs{{"stored.zip", MakeZip(items)}},
            [app = std::make_shared<Headless>()](const Input& input) {
                const TempFolder outside;
                Files::Replace(outside / "archive", input.bytes);
                const ZipReader archive = ZipReader::Open(outside / "archive", "secret");
                archive.ExtractTo(outside / "inside");
                // The folder may hold the archive and "inside", and nothing else. An entry named
                // "../x" that was written as it says would make three.
                if (std::distance(fs::directory_iterator(outside.path()), {}) != 2) throw Finding("a file got out");
                // Reads the same bytes once more from memory as a bundle, which goes through its
                // own way of finding scenes and assets.
                const AssetBundle bundle("bundle", ZipReader::FromBytes(input.bytes));
                for (const std::string& scene : bundle.ScenePaths()) bundle.ReadFile(scene);
                for (const Path name : archive.Names()) bundle.LoadAsset(name.stem().string());
            }};
}

Reader Pictures() {
    const auto read = [](const Input& input) {
        const Bitmap bitmap = Bitmap::Decode(input.bytes, "picture");
        // Guards the limit that the decoder sets itself: a header may claim any size, but no
        // accepted picture may be larger.
        if (std::max(bitmap.width, bitmap.height) > Bitmap::kMaxSide) throw Finding("it is larger than allowed");
        // Four bytes for each pixel, so 24 by 10 needs 960. The sides are widened before they are
        // multiplied, as the product might not fit an int.
        if (bitmap.pixels.size() != size_t(bitmap.width) * size_t(bitmap.height) * 4)
            throw Finding("pixels are missing");
        // As a photo is read: shrunk on the way.
        constexpr int kShown = 24;
        const Bitmap shrunk = Bitmap::Decode(input.bytes, "picture", kShown);
        if (std::max(shrunk.width, shrunk.height) > kShown) throw Finding("it was not shrunk");
        if (shrunk.pixels.size() != size_t(shrunk.width) * size_t(shrunk.height) * 4)
            throw Finding("shrunk pixels are missing");
    };
    const Path served = server::ContentServerDef::DefaultContent();
    // Four small files from each source are enough, since the mutator makes the variety. The
    // checksums are repaired so that damage gets past them to the decoder.
    return {BuiltIn("*.png", 4) + FilesLike(HeadlessApp::SampleContent(), "*.png", 4) + FilesLike(served, "*.jpg", 4),
            read, RepairPngChecksums};
}

Reader Sounds() {
    // Makes a sine tone of 0.3 seconds in the given format, so that encodings can be tried for
    // which there is no file.
    const auto tone = [](const char* format, const char* options) {
        return Input{fmt::format("tone.{}", format),
                     Encode(fmt::format("-f lavfi -i sine=d=0.3:r=22050 {} -f {}", options, format))};
    };
    const Inputs made{tone("mp3", ""), tone("mp3", "-ac 2 -ar 44100"), tone("wav", "-c:a adpcm_ms"),
                      tone("wav", "-c:a pcm_f32le")};
    // The silent speaker lives as long as the reader, and lets sounds be read on a machine without
    // an audio device.
    const auto read = [speaker = std::make_shared<Speaker>(Speaker::Kind::Silent)](const Input& input) {
        AudioData sound(input.bytes, "sound");
        // A damaged header can lead to a division by zero, so the length is tested for infinity
        // and NaN as well as for a negative value.
        if (!std::isfinite(sound.length()) || sound.length() < 0) throw Finding("it has no length");
        // Asks for the samples themselves, because a header that reads well says nothing about the
        // data behind it.
        sound.Samples();
    };
    return {made + FilesLike(HeadlessApp::SampleContent(), "*.wav", 2), read};
}

template <class Decoder>
void DecodeHereAndThere(MovieBytes& bytes) {
    constexpr int kItems = 12;
    Decoder decoder(bytes);
    // Starts at the beginning, jumps ahead and then goes back, so the decoder has to drop what it
    // held in both directions.
    for (const double seconds : {0.0, 2.5, 0.4}) {
        decoder.Seek(seconds);
        // Stops after twelve items or at the first that does not come, so a damaged movie cannot
        // hold the run for long.
        for (int item = 0; item < kItems && decoder.Next({});) ++item;
    }
}

Reader Movies() {
    return {{{"sound.mp4", TestMovie()}, {"silent.mp4", TestMovie({.sound = false})}},
            [app = std::make_shared<Headless>()](const Input& input) {
                const Path file = Folders::Persistent() / input.name;
                Files::Replace(file, input.bytes);
                const auto bytes = MovieBytes::Open(file);
                // Both decoders go over the same opened bytes one after the other, and the second
                // also meets the movie without sound.
                DecodeHereAndThere<PictureDecoder>(*bytes);
                DecodeHereAndThere<SoundDecoder>(*bytes);
            }};
}

}  // namespace

// Holds the makers uncalled, so asking for the list starts no server and reads no seeds. It is
// built on the first call and lasts until the program ends, so the reference stays valid.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"answers", Answers},
        {"catalogues", Catalogues},
        {"requests", Requests},
        {"settings", SettingsFiles},
        {"play-record", PlayRecords},
        {"preferences", PreferenceFiles},
        {"word-lists", WordLists},
        {"scene-files", SceneFiles},
        {"csv", Tables},
        {"xml", Documents},
        {"rigs", Rigs},
        {"rich-text", RichTexts},
        {"archives", Archives},
        {"pictures", Pictures},
        {"sounds", Sounds},
        {"movies", Movies},
    };
    return targets;
}

}  // namespace pemby::Fuzz
