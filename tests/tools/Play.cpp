// Runs one trial on the scenes that match a pattern, and prints a line for each. ./dev runs one of these a scene.

#include <fmt/core.h>
#include <fnmatch.h>

#include <chrono>

#include "app/SceneList.h"
#include "platform/runtime/CommandLine.h"
#include "support/HeadlessApp.h"
#include "support/play/Trials.h"

namespace pemby {
namespace {

struct Options {
    std::string command = "play";
    std::string pattern = "*";
    int seed = 1;
    int seeds = 1;
    int events = 2000;
    Vec2 size{1280, 720};
    std::string out = "build/shots";
};

std::vector<std::string> MatchingScenes(const Options& options) {
    std::vector<std::string> names = HeadlessApp::ScenesLike(options.pattern);
    if (options.command != "shots" && options.command != "list-all") return names;
    for (const std::string& screen : SceneList().ScreenNames()) {
        if (fnmatch(options.pattern.c_str(), screen.c_str(), 0) == 0) names.push_back(screen);
    }
    return names;
}

TrialResult ShootScreen(const TrialDef& def) {
    constexpr float kSettling = 0.9f;
    HeadlessApp app({.firstScene = def.scene, .screen = def.screen});
    app.Wait(kSettling);
    app.Screenshot(def.screenshots / (def.scene + ".png"));
    return {0, kSettling};
}

TrialResult RunTrial(const Options& options, TrialDef def) {
    if (options.command == "monkey") return Monkey(def, options.events);
    if (options.command == "play") return PlayThrough(def);
    if (options.command == "thin") {
        OddContent(def);
        return {};
    }
    std::filesystem::create_directories(def.screenshots = options.out);
    return SceneList().SceneFile(def.scene) ? PlayThrough(def) : ShootScreen(def);
}

bool RunScene(const Options& options, const std::string& scene) {
    const auto started = std::chrono::steady_clock::now();
    TrialResult all;
    for (int seed = options.seed; seed < options.seed + options.seeds; ++seed) {
        try {
            const TrialResult result =
                RunTrial(options, {.scene = scene, .seed = std::uint64_t(seed), .screen = options.size});
            all = {result.candies, all.seconds + result.seconds};
        } catch (const std::exception& error) {
            fmt::print("FAIL {} with --seed {}: {}\n", scene, seed, error.what());
            return false;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    fmt::print("ok   {:<60} {:2} candies {:5.0f} s {:5.0f}x real time\n", scene, all.candies,
               all.seconds / options.seeds, all.seconds / took.count());
    return true;
}

int Main(int argc, char** argv) {
    Options options;
    CommandLine line("pembynook-play", "Plays game scenes without a window");
    line.AddChoice("command", options.command, {"play", "monkey", "thin", "shots", "list", "list-all"}, "What to do");
    line.Add("pattern", options.pattern, "The scenes, such as '*_Olympic_*'");
    line.Add("--seed", options.seed, "The first seed");
    line.Add("--seeds", options.seeds, "How many seeds");
    line.Add("--events", options.events, "The monkey's number of events");
    line.AddSize("--size", options.size, "The size of the screen");
    line.Add("--out", options.out, "The folder for screenshots");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    const std::vector<std::string> scenes = MatchingScenes(options);
    if (scenes.empty()) throw std::runtime_error("no scene matches " + options.pattern);
    bool passed = true;
    for (const std::string& scene : scenes) {
        if (options.command.starts_with("list")) {
            fmt::print("{}\n", scene);
        } else {
            passed &= RunScene(options, scene);
        }
    }
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace pemby

int main(int argc, char** argv) {
    try {
        return pemby::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pembynook-play: %s\n", error.what());
        return 1;
    }
}
