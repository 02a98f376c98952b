/*
 * Starts the app on a persistent folder whose `Resources` hold one link for each book of the
 * sample, or nothing when a server is to deliver the lessons. Whatever changes a lesson first
 * calls `OwnBook`, which turns the book's link into a real folder of links, so that the sample
 * shared by all tests stays as it is. Pictures and files are then changed by removing their link
 * and writing a new file in its place. Launching sets the launch string, loads the lobby over the
 * lesson screen and steps until the game's scene is active.
 */
#include "support/HeadlessApp.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

#include "app/App.h"
#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "platform/draw/Bitmap.h"
#include "shell/services/EduDataController.h"
#include "support/LocalServer.h"

namespace pemby {
namespace {

namespace fs = std::filesystem;

Path ContentRoot() {
    return Folders::Persistent() / "Resources";
}

Path WordListIn(const Path& root, const std::string& scene) {
    return root / ResourceFolderOf(scene).value() / "JSON" / (scene + ".json");
}

// Goes one level deep: a folder inside `from` becomes a single link, not a folder of links. A name
// already present in `into` makes it throw.
void LinkAll(const Path& from, const Path& into) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(from)) fs::create_symlink(entry, into / entry.path().filename());
}

/// Links a file into `book` from whichever book of the sample has it.
void Borrow(const Path& book, const Path& file) {
    for (const auto& other : fs::directory_iterator(HeadlessApp::SampleContent())) {
        // The first book found with the file wins, and a file that `book` already has is kept.
        // When no book has it, nothing is linked and the word list names a missing file.
        if (!Files::Exists(book / file) && Files::Exists(other / file)) fs::create_symlink(other / file, book / file);
    }
}

/// Without a server, an address that no request can be sent to: a test never reaches a server that someone is running.
ServiceSettings ServicesOf(const LocalServer* server) {
    if (!server) return {.server = "none://server", .videoServer = "none://videos/", .pinFile = "none"};
    return {.server = server->Url(), .videoServer = server->VideoUrl(), .pinFile = server->PinFile()};
}

// Uses the controller's instance, so it can run only once that exists; the constructor shows it
// after `StartApp`.
void BuildLessonScreen(Scene& scene) {
    EduDataController::instance->eduCamera = AddCamera(scene.Root());
    EduDataController::instance->eduCanvas = AddCanvas(scene.Root());
    AddText(EduDataController::instance->eduCanvas->Object(), "Lesson", {.style = {.fontSize = 60}});
}

}  // namespace

HeadlessApp::HeadlessApp(const HeadlessAppDef& def)
    : Headless({.scenes = SceneList(),
                .screen = def.screen,
                .movies = def.movies,
                .seed = def.seed,
                .persistent = def.persistent,
                .keyStore = def.keyStore,
                .web = {.caFile = def.server ? def.server->CaFile() : Path(), .lockStep = def.lockStep}}) {
    // Content that already exists is kept, so an app restarted on the same `persistent` finds the
    // lessons as the last one left them, changes included.
    if (!def.server && !fs::exists(ContentRoot())) LinkAll(SampleContent(), ContentRoot());
    StartApp({.firstScene = def.firstScene, .services = ServicesOf(def.server)});
    // Two frames pass either way, as `Show` steps two of its own.
    if (def.firstScene.empty()) {
        Show(BuildLessonScreen, kLessonScreen);
    } else {
        Step(2);
    }
}

Path HeadlessApp::SampleContent() {
    // The dots are resolved in the text alone, without following links: an installation at
    // `/build/app/data` gives `/build/sample/content`.
    return (Folders::DefaultInstallation() / "../../sample/content").lexically_normal();
}

Settings HeadlessApp::SettingsOf(const std::string& scene) {
    return Settings::Read(SceneList().SceneFile(scene).value());
}

std::vector<Entry> HeadlessApp::WordListOf(const std::string& scene) {
    const Json list = Json::Parse(Files::ReadText(WordListIn(SampleContent(), scene)));
    std::vector<Entry> entries;
    for (const Json& item : list.Items()) {
        entries.push_back(
            {item["type"].AsText(), item["name"].AsText(), item["image"].AsText(), item["audio"].AsText()});
    }
    return entries;
}

std::vector<std::string> HeadlessApp::ScenesLike(const std::string& pattern) {
    std::vector<std::string> names = SceneList().GameSceneNames();
    // `fnmatch` returns 0 for a match, so the others are erased. The order of the scene list is
    // kept, which decides what `SceneLike` calls the first.
    std::erase_if(names, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
    return names;
}

std::string HeadlessApp::SceneLike(const std::string& pattern) {
    const std::vector<std::string> names = ScenesLike(pattern);
    if (names.empty()) throw std::runtime_error("the sample has no scene like " + pattern);
    return names.front();
}

Path HeadlessApp::OwnBook(const std::string& scene) {
    const std::string name = ResourceFolderOf(scene).value();
    Path book = ContentRoot() / name;
    // Only a link is replaced, so a second call keeps the changes made since the first. Removing
    // the link leaves the sample's folder alone. Just the three folders below are carried over,
    // and their files are still links into the sample.
    if (fs::is_symlink(book)) {
        fs::remove(book);
        for (const char* folder : {"JSON", "Images", "Audios"}) {
            if (fs::exists(SampleContent() / name / folder)) LinkAll(SampleContent() / name / folder, book / folder);
        }
    }
    return book;
}

void HeadlessApp::ReplaceWordListFile(const std::string& scene, std::string_view bytes) {
    // Needed before writing: through the book's link the path would lead to the sample's own word
    // list.
    OwnBook(scene);
    Files::Replace(WordListIn(ContentRoot(), scene), bytes);
}

void HeadlessApp::ReplaceWordList(const std::string& scene, const std::vector<Entry>& entries) {
    const Path book = OwnBook(scene);
    Json list = Json::Array();
    for (const Entry& entry : entries) {
        Json item = Json::Object({{"type", entry.type}, {"name", entry.name}});
        // An entry without a picture or a sound leaves the key out, rather than naming an empty
        // one.
        if (!entry.image.empty()) item.Set("image", entry.image);
        if (!entry.audio.empty()) item.Set("audio", entry.audio);
        Borrow(book, "Images/" + entry.image + ".png");
        Borrow(book, "Audios/" + entry.audio + ".wav");
        list.Add(item);
    }
    ReplaceWordListFile(scene, list.Dump());
}

void HeadlessApp::RedrawPictures(const std::string& scene, const std::function<Bitmap(const Bitmap&)>& redraw) {
    const Path book = OwnBook(scene);
    const Json list = Json::Parse(Files::ReadText(WordListIn(ContentRoot(), scene)));
    std::set<std::string> done;
    for (const Json& item : list.Items()) {
        const Path file = book / "Images" / (item["image"].AsText() + ".png");
        // Words may share a picture, and `done` sees to it that it is redrawn once, not a second
        // time from its own result. Words without a picture and pictures without a file are passed
        // over.
        if (item["image"].AsText().empty() || !done.insert(file).second || !Files::Exists(file)) continue;
        const Bitmap redrawn = redraw(Bitmap::Decode(Files::Read(file), file.string()));
        // Not through the link, which leads into the sample.
        fs::remove(file);
        redrawn.SavePng(file);
    }
}

void HeadlessApp::ReshapePictures(const std::string& scene, Vec2 size, bool opaque) {
    RedrawPictures(scene, [size, opaque](const Bitmap& own) {
        Bitmap stretched = Bitmap::Transparent(int(size.x), int(size.y));
        for (int y = 0; y < stretched.height; ++y) {
            for (int x = 0; x < stretched.width; ++x) {
                // Takes the nearest pixel, by whole-number division: from a width of 4 to one of
                // 8, column 5 reads column 5 * 4 / 8 = 2.
                const std::uint8_t* from = own.At(x * own.width / stretched.width, y * own.height / stretched.height);
                std::uint8_t* to = stretched.At(x, y);
                // Four bytes a pixel, alpha last. On white, 255 - alpha is added to each: {100,
                // 50, 0, 128} becomes {227, 177, 127, 255}. Alpha is captured before the loop
                // overwrites it, and as no premultiplied colour exceeds it, the sums fit a byte.
                std::copy_n(from, 4, to);
                // The colours are premultiplied: white shows through what the picture leaves.
                if (opaque) std::transform(to, to + 4, to, [alpha = to[3]](int value) { return value + 255 - alpha; });
            }
        }
        return stretched;
    });
}

void HeadlessApp::PaintPictures(const std::string& scene, Color colour) {
    RedrawPictures(scene, [colour](const Bitmap& own) {
        Bitmap painted = Bitmap::Transparent(own.width, own.height);
        // Clamped before scaling, since a value beyond 255 would not fit the byte; 0.5 gives 128.
        // The colour's own alpha is not used.
        const auto byte = [](float value) { return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
        const std::array<std::uint8_t, 4> pixel{byte(colour.r), byte(colour.g), byte(colour.b), 255};
        for (size_t at = 0; at < painted.pixels.size(); at += 4) std::ranges::copy(pixel, &painted.pixels[at]);
        return painted;
    });
}

void HeadlessApp::CutShort(const std::string& scene, const Path& file, float part) {
    const Path own = OwnBook(scene) / file;
    if (!Files::Exists(own)) return;
    // Read before the link is removed, as the bytes are still the sample's. With a part of 0.25, a
    // file of 10 bytes keeps 2; with 0 it stays, but empty.
    const std::string bytes = Files::Read(own);
    fs::remove(own);
    Files::Replace(own, std::string_view(bytes).substr(0, size_t(float(bytes.size()) * part)));
}

void HeadlessApp::Remove(const std::string& scene, const Path& file) {
    // Removes the link and not what it leads to. A file that is not there is no error.
    fs::remove(OwnBook(scene) / file);
}

bool HeadlessApp::SampleHas(const Path& file) {
    for (const auto& book : fs::directory_iterator(SampleContent())) {
        if (Files::Exists(book.path() / file)) return true;
    }
    return false;
}

void HeadlessApp::RequestLaunch(const std::string& launchString) {
    GameHistoryManager::gh.SceneName = launchString;
    EduDataController::instance->SetSceneGameMode(true);
    Scenes::Load(SceneNames::kLessonLobby, LoadSceneMode::Additive);
    // One frame only, so the launch is still under way on return; `Launch` does the waiting.
    Step();
}

void HeadlessApp::Launch(const std::string& scene) {
    // For a scene `Book_Quiz` of the game `Quiz` this makes "Book_Quiz,Quiz_T,Book_Quiz".
    RequestLaunch(fmt::format("{0},{1}_T,{0}", scene, SettingsOf(scene).game));
    if (WaitUntil([&] { return Scenes::ActiveName() == scene; })) return;
    const std::vector<std::string> errors = TakeErrors();
    throw std::runtime_error("it did not start: " + (errors.empty() ? "no error was logged" : errors.front()));
}

bool HeadlessApp::AtLessonScreen() const {
    // A time scale other than 1 would be a pause left behind by a game. The text is the one from
    // `BuildLessonScreen`, and it is found only if nothing covers it.
    return Scenes::Loaded().size() == 1 && Scenes::ActiveName() == kLessonScreen && !Celebrating() &&
           Time::Scale() == 1 && FindText("Lesson");
}

bool HeadlessApp::Celebrating() const {
    return Instance::instance->bannedPannel->ActiveSelf();
}

}  // namespace pemby
