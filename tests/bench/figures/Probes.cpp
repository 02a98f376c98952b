#include "bench/figures/Probes.h"

#include "bench/Memory.h"
#include "bench/figures/Monitor.h"
#include "kit/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/draw/Camera.h"
#include "platform/media/movie/VideoPlayer.h"
#include "shell/services/EduDataController.h"
#include "support/play/Child.h"
#include "support/play/Trials.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

using Pace = Monitor::Pace;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

double Percentile99(std::vector<Monitor::Frame> frames, double Monitor::Frame::*time) {
    std::ranges::sort(frames, {}, time);
    return frames.at(frames.size() * 99 / 100).*time;
}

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
    return {{Figure::Start, WallMs() - def.spawnedMs, SceneList::kFirst}};
}

/// The learner's road with the local server in this process, and then the screens that lie beside it.
Readings ScreenChanges(const ProbeDef& /*def*/) {
    Monitor monitor(Pace::Glimpses);
    Household home;
    home.lockStep = false;
    Visit& app = home.Start();
    monitor.changes.clear();
    LearnerRoad::WalkAll(app);
    for (const char* screen :
         {SceneNames::kSong, SceneNames::kListen, SceneNames::kGameBox, SceneNames::kAccount, SceneNames::kBookStore,
          SceneNames::kGuide, SceneNames::kCurriculum, SceneNames::kGameList}) {
        Show(app, screen);
    }
    Readings readings{{Figure::PeakOnWalk, PeakMegabytes(), "with the server"}};
    for (const auto& [front, ms] : monitor.changes) {
        if (!SceneList().SceneFile(front)) readings.push_back({Figure::ScreenChange, ms, front});
    }
    return readings;
}

Readings Idling(const ProbeDef& /*def*/) {
    constexpr float kWatched = 3;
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
        for (size_t i = count; i > 0; --i) {
            app.Launch(scenes[i % scenes.size()]);
            app.Wait(1);
            app.TapPicture("back");
            Require(app.WaitUntil([&] { return app.AtLessonScreen(); }), "the lesson screen did not come back");
            monitor.frames.clear();
            monitor.changes.clear();
        }
        return ResidentMegabytes();
    };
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
    ForgetPeak();
    app.Launch(def.scene);
    app.Step(2);
    double loading = 0;
    for (const auto& [front, ms] : monitor.changes) loading += front == def.scene ? ms : 0;

    monitor.frames.clear();
    monitor.pace = Pace::Stretches;
    Play(app, def.scene);
    return {{Figure::GameLoading, loading, def.scene},
            {Figure::FrameCalls, Percentile99(monitor.frames, &Monitor::Frame::calls), def.scene},
            {Figure::FrameInAll, Percentile99(monitor.frames, &Monitor::Frame::all), def.scene},
            {Figure::FrameWork, Percentile99(monitor.frames, &Monitor::Frame::work), def.scene},
            {Figure::PeakInLesson, PeakMegabytes(), def.scene}};
}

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
    return {{Figure::HeadlessSpeed, seconds * 1000 / (WallMs() - start), def.scene}};
}

constexpr Probe kProbes[] = {
    {"start", Start},
    {"screens", ScreenChanges},
    {"idle", Idling},
    {.name = "growth", .take = Growth, .timed = false},
    {.name = "lesson", .take = InLesson, .perGame = true},
    {.name = "test-run", .take = InTestRun, .perGame = true, .timed = false},
    {.name = "headless", .take = HeadlessSpeed, .perGame = true},
};

}  // namespace

std::span<const Probe> Probes() {
    return kProbes;
}

std::vector<std::string> SceneOfEachGame() {
    std::map<std::string, std::string> firstOfGame;
    for (const std::string& scene : HeadlessApp::ScenesLike("*_G")) {
        firstOfGame.try_emplace(HeadlessApp::SettingsOf(scene).game, scene);
    }
    std::vector<std::string> scenes;
    scenes.reserve(firstOfGame.size());
    for (const auto& [game, scene] : firstOfGame) scenes.push_back(scene);
    return scenes;
}

}  // namespace pemby
