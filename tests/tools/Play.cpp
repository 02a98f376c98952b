// Runs one trial on the scenes that match a pattern, and prints a line for each. ./dev runs one of these a scene.

#include <fmt/core.h>
#include <fnmatch.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "app/SceneList.h"
#include "platform/runtime/CommandLine.h"
#include "support/HeadlessApp.h"
#include "support/play/Trials.h"

namespace pemby {
namespace {

// The seeds run from `seed` upwards, `seeds` of them: 5 and 3 give 5, 6 and 7. `events` matters to
// the monkey alone, and an empty `shape` means that one is drawn.
struct Options {
    std::string command = "play";
    std::string pattern = "*";
    int seed = 1;
    int seeds = 1;
    int events = 2000;
    Vec2 size{1280, 720};
    std::string out = "build/shots";
    std::string shape;
};

/// What to print when a trial crashes or takes too long, since it cannot print it then itself.
std::array<char, 4096> watched{};

// Runs inside a signal handler, where allocating or formatting could hang. It therefore only
// writes text that Watch has prepared, up to its closing zero, and adds the cause.
void OnFatalSignal(int signal) {
    const std::string_view why = signal == SIGALRM ? "it took more than ten minutes" : "it crashed";
    for (const std::string_view part : {std::string_view(watched.data()), why, std::string_view("\n")}) {
        if (write(STDOUT_FILENO, part.data(), part.size()) < 0) break;
    }
    // Leaves at once, without destructors or flushing, since the trial may be stuck anywhere. The
    // code 3 tells a timeout from the 1 of an ordinary failure.
    if (signal == SIGALRM) _exit(3);
    // With the default action back in place, raising the signal again ends the process by that
    // signal, so the caller still sees a crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Prints `line` and the cause if the trial that now begins crashes, or has not ended in ten minutes.
void Watch(std::string_view line) {
    constexpr unsigned kMostSeconds = 600;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGALRM}) {
        // The sanitizers' own handlers say more.
        struct sigaction old {};
        // Our own handler counts as replaceable too, because Watch runs again before each trial.
        if (sigaction(signal, nullptr, &old) == 0 && (old.sa_handler == SIG_DFL || old.sa_handler == OnFatalSignal))
            std::signal(signal, OnFatalSignal);
    }
    *fmt::format_to_n(watched.data(), watched.size() - 1, "{}", line).out = '\0';
    // A new alarm replaces the pending one, so the ten minutes start afresh with each trial.
    alarm(kMostSeconds);
}

std::vector<std::string> MatchingScenes(const Options& options) {
    std::vector<std::string> names = HeadlessApp::ScenesLike(options.pattern);
    // Plain screens cannot be played, so they join the game scenes just for the commands that
    // photograph or list them.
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
    // Creates the folder and hands it to the trial in one go. The other commands return above and
    // leave `def.screenshots` empty.
    std::filesystem::create_directories(def.screenshots = options.out);
    // A name with a scene file is a game and is played through. Any other name came from the
    // screen list, and gets a single picture.
    return SceneList().SceneFile(def.scene) ? PlayThrough(def) : ShootScreen(def);
}

/// The fixed odd shapes unless a shape is given, and a composed one for each seed. It goes on after a failure.
bool Thin(const Options& options, const TrialDef& first) {
    bool passed = true;
    // Runs one trial under watch and turns an exception into a printed line and `passed = false`,
    // so that the trials after it still run.
    const auto attempt = [&](std::uint64_t seed, std::string_view shape, const std::function<void()>& trial) {
        const std::string replay =
            shape.empty() ? "" : fmt::format(" (./dev thin {} --seed {} --shape '{}')", first.scene, seed, shape);
        Watch(fmt::format("FAIL {} with --seed {}{}: ", first.scene, seed, replay));
        try {
            trial();
        } catch (const std::exception& error) {
            fmt::print("FAIL {} with --seed {}: {}\n", first.scene, seed, error.what());
            // A later trial may end in `_exit`, which drops whatever is still buffered, so this
            // line has to go out now.
            std::fflush(stdout);
            passed = false;
        }
    };
    double length = 0;
    // The untouched scene is played first, because its length is the measure for the composed
    // trials. If even that fails, there is no length to go by and Thin stops.
    attempt(first.seed, "", [&] { length = PlayThrough(first).seconds; });
    if (!passed) return false;
    if (options.shape.empty()) attempt(first.seed, "", [&] { OddContent(first); });
    for (int seed = options.seed; seed < options.seed + options.seeds; ++seed) {
        TrialDef def = first;
        def.seed = std::uint64_t(seed);
        // The shape is fixed before the trial begins, so that the line for a crash can already
        // name it.
        const std::string shape = options.shape.empty() ? DrawShape(def) : options.shape;
        attempt(def.seed, shape, [&] { ComposedContent(def, length, shape); });
    }
    return passed;
}

bool RunScene(const Options& options, const std::string& scene) {
    const auto started = std::chrono::steady_clock::now();
    TrialResult all;
    // The loop does not run for `thin`, since Thin goes through the seeds itself.
    for (int seed = options.seed; seed < options.seed + options.seeds && options.command != "thin"; ++seed) {
        Watch(fmt::format("FAIL {} with --seed {}: ", scene, seed));
        try {
            const TrialResult result =
                RunTrial(options, {.scene = scene, .seed = std::uint64_t(seed), .screen = options.size});
            // The candies are those of the last seed, while the seconds add up over all of them.
            all = {result.candies, all.seconds + result.seconds};
        } catch (const std::exception& error) {
            fmt::print("FAIL {} with --seed {}: {}\n", scene, seed, error.what());
            return false;
        }
    }
    const bool thin = options.command == "thin";
    if (thin && !Thin(options, {.scene = scene, .seed = std::uint64_t(options.seed), .screen = options.size}))
        return false;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (thin) {
        fmt::print("ok   {:<60} {:5.1f} s\n", scene, took.count());
        return true;
    }
    // Prints the mean game time of a seed, and the speed over all seeds. Three seeds of 50 s each
    // that took 5 s together give 50 s and 30x.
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
    line.Add("--shape", options.shape, "Thin's composed shape, as a failure prints it, instead of one for each seed");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    const std::vector<std::string> scenes = MatchingScenes(options);
    // A pattern without a match is an error, as an empty run would otherwise count as passed.
    if (scenes.empty()) throw std::runtime_error("no scene matches " + options.pattern);
    bool passed = true;
    for (const std::string& scene : scenes) {
        if (options.command.starts_with("list")) {
            fmt::print("{}\n", scene);
        } else {
            // `&=` calls RunScene whatever `passed` holds, so a failed scene does not keep the
            // later ones from running.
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
