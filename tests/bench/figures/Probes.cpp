/*
 * Drives the app through screens and games and turns what that cost into readings. A typical probe
 * makes a Monitor, then an app, plays or waits, and reads the monitor's changes and frames or the
 * memory of the process. What is cleared before the part of interest, be it changes, frames or the
 * peak, decides what a figure covers, so the order of those calls matters. Trouble is thrown, and
 * then the probe returns no readings at all.
 */
#include "bench/figures/Probes.h"

#include <malloc.h>

#include "bench/Memory.h"
#include "bench/figures/Monitor.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "platform/core/Log.h"
#include "platform/draw/Camera.h"
#include "platform/media/movie/VideoPlayer.h"
#include "shell/services/EduDataController.h"
#include "support/Photos.h"
#include "support/TempFolder.h"
#include "support/play/Child.h"
#include "support/play/Trials.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

using Pace = Monitor::Pace;

// The exception ends a probe's process with exit code 1, by way of main(), and the survey then
// reports the probe as failed.
void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Sorts its own copy by the chosen member. Of 200 frames it takes index 198, the second slowest;
// of 50 it takes index 49, the slowest. Without frames, at() throws.
double Percentile99(std::vector<Monitor::Frame> frames, double Monitor::Frame::*time) {
    std::ranges::sort(frames, {}, time);
    return frames.at(frames.size() * 99 / 100).*time;
}

// A picture with frame number 0 does not count yet: the movie must have moved on from there.
void AwaitIntroPicture(HeadlessApp& app) {
    const auto shown = [] {
        const VideoPlayer* player = Scenes::FindFirst<VideoPlayer>();
        return player && player->Picture() && player->Picture()->texture->FrameNumber() > 0;
    };
    Require(app.WaitUntil(shown), "the intro shows no picture");
}

void Show(HeadlessApp& app, const std::string& screen) {
    Scenes::Load(screen);
    app.Wait(1);
}

/// To its end, and into the celebration if it has one.
void Play(HeadlessApp& app, const std::string& scene) {
    constexpr float kPatience = 300;
    constexpr float kLongestCelebration = 10;
    Child child(app, HeadlessApp::SettingsOf(scene), kPatience);
    try {
        // The player may leave by throwing Child::Done or by returning, and only the first waits
        // for a celebration. One that outlasts its ten seconds is no failure, as the result of
        // that wait is not looked at.
        PlayerEntry::Of(child.lesson.game)(child);
    } catch (const Child::Done&) {
        app.WaitUntil([&] { return !app.Celebrating(); }, kLongestCelebration);
    }
    Require(!child.OutOfPatience(), "the game was not finished");
}

Readings Start(const ProbeDef& def) {
    const Monitor monitor(Pace::RealTime);
    HeadlessApp app({.firstScene = SceneList::kFirst, .movies = MovieDecoding::Continuous});
    AwaitIntroPicture(app);
    // The survey's process read spawnedMs and this one reads WallMs(), which works because both
    // use the same monotonic clock. The figure therefore includes the making of the process. It
    // means nothing when the probe is run without --spawned.
    return {{Figure::Start, WallMs() - def.spawnedMs, SceneList::kFirst}};
}

/// The learner's road with the local server in this process, and then the screens that lie beside it.
Readings ScreenChanges(const ProbeDef& /*def*/) {
    Monitor monitor(Pace::Glimpses);
    Household home;
    home.lockStep = false;
    Visit& app = home.Start();
    // Drops the changes of the app's own start, so that the walk's alone are reported.
    monitor.changes.clear();
    LearnerRoad::WalkAll(app);
    for (const char* screen :
         {SceneNames::kSong, SceneNames::kListen, SceneNames::kGameBox, SceneNames::kAccount, SceneNames::kBookStore,
          SceneNames::kGuide, SceneNames::kCurriculum, SceneNames::kGameList}) {
        Show(app, screen);
    }
    // There is no ForgetPeak() in this probe, so the peak is that of the whole process since it
    // began.
    Readings readings{{Figure::PeakOnWalk, PeakMegabytes(), "with the server"}};
    for (const auto& [front, ms] : monitor.changes) {
        // Scenes that the scene list has a file for are left out here; a game's loading has a
        // figure of its own.
        if (!SceneList().SceneFile(front)) readings.push_back({Figure::ScreenChange, ms, front});
    }
    return readings;
}

Readings Idling(const ProbeDef& /*def*/) {
    constexpr float kWatched = 3;
    // The pace must be real time: without the sleep between frames, the three seconds would pass
    // faster than on the wall clock and the share of a core would come out too high.
    const Monitor monitor(Pace::RealTime);
    Household home;
    Visit& app = home.Start(SceneNames::kBookSelect);
    LearnerRoad::OpenBook(app, 1);
    Readings readings;
    for (const auto& [figure, screen] : {std::pair{Figure::MovingScreen, SceneNames::kMainMenu},
                                         {Figure::MovingScreen, SceneNames::kGameList},
                                         {Figure::LoginScreen, SceneNames::kAccount},
                                         {Figure::StillScreen, SceneNames::kCurriculum}}) {
        Show(app, screen);
        const double work = ProcessMs();
        const double start = WallMs();
        app.Wait(kWatched);
        // Processor time over wall time, in percent of one core: 90 ms of work in 3000 ms is 3.
        // Several busy threads can bring it above 100.
        readings.push_back({figure, 100 * (ProcessMs() - work) / (WallMs() - start), screen});
    }
    return readings;
}

/// Counted from the end of a first round of all games, which fills the caches.
Readings Growth(const ProbeDef& /*def*/) {
    constexpr size_t kLaunches = 200;
    Monitor monitor(Pace::Glimpses);
    HeadlessApp app;
    Log::Redirect([](Log::Level, std::string_view) {});  // Or the headless app would keep every line.
    const std::vector<std::string> scenes = SceneOfEachGame();
    const auto launch = [&](size_t count) {
        // Counting down from the number of scenes visits each of them once: with three, the
        // indices are 0, 2 and 1. A larger count goes round again.
        for (size_t i = count; i > 0; --i) {
            app.Launch(scenes[i % scenes.size()]);
            app.Wait(1);
            app.TapPicture("back");
            Require(app.WaitUntil([&] { return app.AtLessonScreen(); }), "the lesson screen did not come back");
            // Otherwise the monitor's own records would grow with the launches and be measured as
            // the app's growth.
            monitor.frames.clear();
            monitor.changes.clear();
        }
        return ResidentMegabytes();
    };
    // This round has to be finished before the second call, so it stands in a statement of its
    // own.
    const double before = launch(scenes.size());
    return {{Figure::Growth, launch(kLaunches) - before, "all games in turn"}};
}

/// After the intro and the lesson screens, as a child comes to a game. The local server is in this process too.
Readings InLesson(const ProbeDef& def) {
    Monitor monitor(Pace::Glimpses);
    Household home;
    home.lockStep = false;
    Visit& app = home.Start();
    LearnerRoad::OpenBook(app, 1);
    Show(app, SceneNames::kPhonics);
    EduDataController::instance->eduCamera = Camera::Main();
    EduDataController::instance->eduCanvas = Scenes::Active()->Root().GetInChildren<Canvas>();
    // The peak starts again from the memory resident now, so the reading covers the launch and the
    // play but not a higher peak from the screens before. What those screens still hold does
    // count.
    ForgetPeak();
    app.Launch(def.scene);
    // Two steps, as the monitor books two frames to a change: the one in which the scenes change
    // and the one after.
    app.Step(2);
    double loading = 0;
    for (const auto& [front, ms] : monitor.changes) loading += front == def.scene ? ms : 0;

    // The percentiles are to come from play alone. The pace changes because Glimpses draws single
    // frames a second apart, while only a frame that follows a drawn one is kept.
    monitor.frames.clear();
    monitor.pace = Pace::Stretches;
    Play(app, def.scene);
    return {{Figure::GameLoading, loading, def.scene},
            {Figure::FrameCalls, Percentile99(monitor.frames, &Monitor::Frame::calls), def.scene},
            {Figure::FrameInAll, Percentile99(monitor.frames, &Monitor::Frame::all), def.scene},
            {Figure::FrameWork, Percentile99(monitor.frames, &Monitor::Frame::work), def.scene},
            {Figure::PeakInLesson, PeakMegabytes(), def.scene}};
}

// Begins in the game's scene itself and never resets the peak, so the start of the process is
// included.
Readings InTestRun(const ProbeDef& def) {
    const Monitor monitor(Pace::Glimpses);
    HeadlessApp app({.firstScene = def.scene});
    app.Wait(1);
    Play(app, def.scene);
    return {{Figure::PeakInTestRun, PeakMegabytes(), def.scene}};
}

Readings HeadlessSpeed(const ProbeDef& def) {
    const double start = WallMs();
    const double seconds = PlayThrough({.scene = def.scene}).seconds;
    // Seconds of play over seconds on the wall clock: 60 s played in half a second give 120. No
    // Monitor is made, so no drawing by one slows it down.
    return {{Figure::HeadlessSpeed, seconds * 1000 / (WallMs() - start), def.scene}};
}

enum class Photos { None, Jpeg, Png };

/// A game whose word list has 30 pictures as a phone's camera takes them, launched from the bare lesson screen and
/// shown for a while; or, to set beside it, the same list with the sample's own small pictures.
Readings WithPhotos(Photos photos) {
    constexpr size_t kPictures = 30;
    constexpr float kShown = 3;
    const std::string scene = HeadlessApp::SceneLike("*_Olympic_Pic_To_Pic_G");
    const char* subject = photos == Photos::None ? "its own pictures" : photos == Photos::Jpeg ? "JPEG" : "PNG";
    const Monitor monitor(Pace::Glimpses);
    HeadlessApp app;
    std::vector<Entry> own = HeadlessApp::WordListOf(scene);
    // Entries without a picture would make the list lighter than the 30 pictures it stands for.
    std::erase_if(own, [](const Entry& entry) { return entry.image.empty(); });
    Require(!own.empty(), "the game's list has no pictures");
    std::vector<Entry> list;
    for (size_t i = 0; i < kPictures; ++i) {
        // A shorter list is repeated: with 7 entries, the eighth is the first again. With photos,
        // each entry then gets a name and a file of its own, though the bytes are the same in all
        // 30.
        list.push_back(own[i % own.size()]);
        if (photos != Photos::None) list.back().image = fmt::format("photo{}", i);
    }
    app.ReplaceWordList(scene, list);
    if (photos != Photos::None) {
        const Bitmap photo = Photo({.grain = 12});
        const TempFolder folder;
        photo.SavePng(folder / "photo.png");
        const std::string bytes = photos == Photos::Jpeg ? JpegOf(photo) : Files::Read(folder / "photo.png");
        const Path images = Folders::Persistent() / "Resources" / ResourceFolderOf(scene).value() / "Images";
        for (size_t i = 0; i < kPictures; ++i) {
            Files::Replace(images / fmt::format("photo{}.{}", i, photos == Photos::Jpeg ? "jpg" : "png"), bytes);
        }
    }
    // The photo and its encoded bytes went out of scope above. Their freed memory is first handed
    // back to the system and then the peak is reset; the other way round, the new peak would start
    // with that memory in it.
    malloc_trim(0);
    ForgetPeak();
    app.Launch(scene);
    app.Step(2);
    double loading = 0;
    for (const auto& [front, ms] : monitor.changes) loading += front == scene ? ms : 0;
    app.Wait(kShown);
    return {{Figure::PhotoLoading, loading, subject}, {Figure::PhotoPeak, PeakMegabytes(), subject}};
}

// The names are typed on the command line and go unquoted into the survey's shell command, so keep
// them free of spaces. The probes that are not timed read memory alone, which other processes do
// not disturb as they would a time.
constexpr Probe kProbes[] = {
    {"start", Start},
    {"screens", ScreenChanges},
    {"idle", Idling},
    {.name = "growth", .take = Growth, .timed = false},
    {.name = "lesson", .take = InLesson, .perGame = true},
    {.name = "test-run", .take = InTestRun, .perGame = true, .timed = false},
    {.name = "headless", .take = HeadlessSpeed, .perGame = true},
    {"photos-own", [](const ProbeDef&) { return WithPhotos(Photos::None); }},
    {"photos-jpeg", [](const ProbeDef&) { return WithPhotos(Photos::Jpeg); }},
    {"photos-png", [](const ProbeDef&) { return WithPhotos(Photos::Png); }},
};

}  // namespace

std::span<const Probe> Probes() {
    return kProbes;
}

std::vector<std::string> SceneOfEachGame() {
    std::map<std::string, std::string> firstOfGame;
    for (const std::string& scene : HeadlessApp::ScenesLike("*_G")) {
        // try_emplace() keeps the first scene found for a game and ignores later ones. The map
        // also puts the result in the order of the games' names.
        firstOfGame.try_emplace(HeadlessApp::SettingsOf(scene).game, scene);
    }
    std::vector<std::string> scenes;
    scenes.reserve(firstOfGame.size());
    for (const auto& [game, scene] : firstOfGame) scenes.push_back(scene);
    return scenes;
}

}  // namespace pemby
