// The measurements behind ./dev bench. Each needs a fresh process, for the sake of its peak memory and cold caches.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace pemby {

enum class Figure {
    Start,
    ScreenChange,
    GameLoading,
    FrameCalls,
    FrameInAll,
    FrameWork,
    StillScreen,
    MovingScreen,
    LoginScreen,
    PeakInTestRun,
    PeakInLesson,
    PeakOnWalk,
    Growth,
    HeadlessSpeed,
    PhotoLoading,
    PhotoPeak
};

struct Reading {
    Figure figure;
    double value;
    std::string subject;  ///< The scene that it was taken on.
};
using Readings = std::vector<Reading>;

struct ProbeDef {
    std::string scene;     ///< For a probe of one game.
    double spawnedMs = 0;  ///< `WallMs()` just before the process was made.
};

struct Probe {
    std::string_view name;
    Readings (*take)(const ProbeDef&);
    bool perGame = false;
    bool timed = true;  ///< Otherwise it may run beside others.
};

std::span<const Probe> Probes();

/// One of each game's scenes for children.
std::vector<std::string> SceneOfEachGame();

}  // namespace pemby
