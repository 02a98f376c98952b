// Runs the probes, a process each, and prints every figure's worst reading beside its limit.

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "bench/figures/Monitor.h"
#include "bench/figures/Probes.h"
#include "platform/runtime/CommandLine.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

// Each probe is a whole app with its own memory, so the number of cores alone does not set how
// many run together.
constexpr unsigned kMostAtOnce = 6;

struct Row {
    Figure figure;
    std::string_view title;
    std::string_view column;  ///< Its heading in the table of games.
    std::string_view unit;
    double limit = 0;  ///< 0 for a figure that only explains others.
    bool atLeast = false;
};

// Both tables print their figures in this order. A new figure needs a row here to be printed
// there.
constexpr Row kRows[] = {
    {Figure::Start, "Process start to the first real picture", "", "ms", 450},
    {Figure::ScreenChange, "A screen change", "", "ms", 100},
    {Figure::GameLoading, "A game's own loading", "load", "ms", 150},
    {Figure::FrameCalls, "A frame, 99th percentile: logic and draw calls", "calls", "ms", 2},
    {Figure::FrameInAll, "A frame, 99th percentile: in all", "frame", "ms", 16.7},
    {Figure::FrameWork, "A frame, 99th percentile: work of all threads", "work", "ms"},
    {Figure::StillScreen, "A still screen, of one core", "", "%", 3},
    {Figure::MovingScreen, "A gently moving screen, of one core", "", "%", 30},
    {Figure::LoginScreen, "The login screen, of one core", "", "%", 15},
    {Figure::PeakInLesson, "Peak memory in a game from the lesson screens", "lesson", "MB", 190},
    {Figure::PeakInTestRun, "Peak memory in a game's test run", "test", "MB", 190},
    {Figure::PeakOnWalk, "Peak memory over a walk through the screens", "", "MB"},
    {Figure::Growth, "Growth over 200 launches", "", "MB", 5},
    {Figure::HeadlessSpeed, "Headless play, times real time", "speed", "x", 100, true},
    {Figure::PhotoLoading, "A game of 30 camera-sized pictures: its loading", "", "ms", 1000},
    {Figure::PhotoPeak, "A game of 30 camera-sized pictures: peak memory", "", "MB", 240},
};

// Chooses the probes and scenes, runs this same program once for each pair, and gathers what it
// prints. The worker threads write the readings and are joined before any table is printed, so the
// printing needs no lock.
class Survey {
public:
    /// `filter` is empty, the name of a probe, or a pattern of game scenes.
    explicit Survey(const std::string& filter) {
        // "photos" names all of "photos-own", "photos-jpeg" and "photos-png".
        const auto named = [&](const Probe& probe) {
            return probe.name == filter || (!filter.empty() && probe.name.starts_with(filter + "-"));
        };
        const bool namesProbe = std::ranges::any_of(Probes(), named);
        for (const Probe& probe : Probes()) {
            // A filter that names a probe picks that one alone. Any other filter is taken as a
            // pattern of scenes, for which only the probes of one game make sense: '*_Olympic_*'
            // runs "lesson", "test-run" and "headless" on the scenes that match.
            if (filter.empty() || named(probe) || (!namesProbe && probe.perGame)) probes_.push_back(probe);
        }
        scenes_ = filter.empty() || namesProbe ? SceneOfEachGame() : HeadlessApp::ScenesLike(filter);
        if (scenes_.empty()) throw std::runtime_error("no probe or scene matches " + filter);
    }

    /// False when a probe failed. A figure beyond its limit is no failure: it depends on the machine.
    bool Run() {
        // 16 threads of hardware give 6 probes at once, 4 give 2, and an unknown number, reported
        // as 0, gives 1. TakeAll() returns when its probes have ended, so the timed ones that
        // follow have no other probe beside them.
        TakeAll(false, std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostAtOnce));
        TakeAll(true, 1);
        for (const std::string& scene : scenes_) PrintGame(scene);
        std::array<double, 3> load{};
        getloadavg(load.data(), load.size());
        fmt::print("\nAt 1280x720, with a load of {:.1f} in the last minute and {:.1f} in five\n", load[0], load[1]);
        for (const Row& row : kRows) PrintWorst(row);
        PrintPhotos();
        return sound_;
    }

private:
    /// Of the probes that are timed, or of the others.
    void TakeAll(bool timed, unsigned atOnce) {
        std::vector<std::pair<Probe, std::string>> jobs;
        for (const Probe& probe : probes_) {
            if (probe.timed != timed) continue;
            // A probe that is not per game still needs one job, so it gets a list of one empty
            // scene name.
            for (const std::string& scene : probe.perGame ? scenes_ : std::vector<std::string>(1)) {
                jobs.emplace_back(probe, scene);
            }
        }
        std::atomic<size_t> next = 0;
        // Declared after `jobs` and `next`, and so destroyed before them: the threads join while
        // what they refer to still exists.
        std::vector<std::jthread> workers(atOnce);
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment hands each index to one worker, and a worker that is done
                // early takes the next job.
                for (size_t i = next++; i < jobs.size(); i = next++) Spawn(jobs[i].first, jobs[i].second);
            });
        }
    }

    void Spawn(const Probe& probe, const std::string& scene) {
        // The link is read here because in the shell /proc/self/exe would be the shell. With exec
        // the probe takes the shell's place, so its exit code is what pclose() sees. The scene is
        // quoted as it may be empty.
        const std::string command =
            fmt::format("exec '{}' --probe {} --scene '{}' --spawned {}",
                        std::filesystem::read_symlink("/proc/self/exe").string(), probe.name, scene, WallMs());
        // The "e" closes the pipe's descriptor in programs that other workers start meanwhile.
        FILE* output = popen(command.c_str(), "re");
        // One line of progress that overwrites itself, and only on a terminal, so that a log is
        // not filled with escape codes.
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "\033[K{} {}\r", probe.name, scene);
        for (std::array<char, 512> line{}; output && std::fgets(line.data(), line.size(), output);) {
            std::istringstream fields(line.data());
            int figure = 0;
            Reading reading{};
            // A reading looks like "12 4.31 all games in turn": the figure's number, the value,
            // and the rest of the line as the subject, spaces included. Lines of another shape are
            // skipped.
            if (!std::getline(fields >> figure >> reading.value >> std::ws, reading.subject)) continue;
            reading.figure = Figure(figure);
            const std::scoped_lock guard(lock_);
            readings_.push_back(reading);
        }
        if (output && pclose(output) == 0) return;
        // Reached when the pipe could not be opened or the probe ended with anything but 0.
        fmt::print("FAIL {} {}\n", probe.name, scene);
        sound_ = false;
    }

    void PrintGame(const std::string& scene) const {
        std::string line;
        for (const Row& row : kRows) {
            for (const auto& [figure, value, subject] : readings_) {
                if (figure != row.figure || subject != scene) continue;
                line += fmt::format("  {} {:5.1f} {}", row.column, value, row.unit);
            }
        }
        if (!line.empty()) fmt::print("{:<50}{}\n", scene, line);
    }

    void PrintWorst(const Row& row) const {
        // Turning the sign lets one sort serve both kinds of limit, with the worst reading last.
        // Speeds of 90, 120 and 150 against at least 100 sort as 150, 120, 90: the worst is 90,
        // the median 120, and "1 of 3 miss".
        const double sign = row.atLeast ? -1 : 1;
        Readings own = readings_;
        std::erase_if(own, [&](const Reading& reading) { return reading.figure != row.figure; });
        if (own.empty()) return;
        std::ranges::sort(own, {}, [&](const Reading& reading) { return sign * reading.value; });
        const auto beyond =
            std::ranges::count_if(own, [&](const Reading& r) { return sign * (r.value - row.limit) > 0; });
        std::string limit;
        std::string verdict;
        if (row.limit > 0) {
            limit = fmt::format("at {} {}", row.atLeast ? "least" : "most", row.limit);
            verdict = beyond == 0 ? "ok" : fmt::format("{} of {} miss", beyond, own.size());
        }
        fmt::print("{:<47} {:6.1f} {:<2}  {:<12}  {:<13}  median {:6.1f}, worst {}\n", row.title, own.back().value,
                   row.unit, limit, verdict, own[own.size() / 2].value, own.back().subject);
    }

    /// Each reading of the game of photos, beside the same game with its own pictures.
    void PrintPhotos() const {
        // Keyed by subject, as the loading time and the peak of one process arrive as separate
        // readings and belong on one line.
        std::map<std::string, std::string> lines;
        for (const auto& [figure, value, subject] : readings_) {
            if (figure == Figure::PhotoLoading) lines[subject] += fmt::format("  loading {:6.1f} ms", value);
            if (figure == Figure::PhotoPeak) lines[subject] += fmt::format("  peak {:6.1f} MB", value);
        }
        if (!lines.empty()) fmt::print("\nThe game of 30 camera-sized pictures, one process each:\n");
        for (const auto& [subject, line] : lines) fmt::print("  {:<20}{}\n", subject, line);
    }

    std::vector<Probe> probes_;
    std::vector<std::string> scenes_;
    Readings readings_;
    std::mutex lock_;  ///< Of `readings_`, while probes run.
    // Atomic because several workers may report a failure at once, outside the lock.
    std::atomic<bool> sound_ = true;
};

// Serves both sides: without --probe it is the survey that starts the others, and with it the
// single probe that such a process takes.
int Main(int argc, char** argv) {
    std::string filter;
    std::string probeName;
    std::string spawned = "0";
    ProbeDef def;
    CommandLine line("pembynook-figures", "Measures the app's speed and memory");
    line.Add("filter", filter, "The name of a probe, or game scenes such as '*_Olympic_*'");
    line.Add("--probe", probeName, "Take that probe's readings in this process, as under a profiler");
    line.Add("--scene", def.scene, "The probe's game scene");
    line.Add("--spawned", spawned, "When the probe's process was made");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
    if (probeName.empty()) return Survey(filter).Run() ? 0 : 1;

    // Both calls of Probes() view the same array, so the iterator can be compared with the end of
    // the second.
    const auto probe = std::ranges::find(Probes(), probeName, &Probe::name);
    if (probe == Probes().end()) throw std::runtime_error("there is no probe " + probeName);
    def.spawnedMs = std::stod(spawned);
    // Spawn() reads these lines back, so the two formats must change together. The bare number of
    // the figure is enough, as both processes run the same program. Nothing is printed until the
    // probe has returned, so one that throws leaves no partial readings.
    for (const auto& [figure, value, subject] : probe->take(def))
        fmt::print("{} {:.2f} {}\n", int(figure), value, subject);
    return 0;
}

}  // namespace
}  // namespace pemby

// The message goes to stderr, away from the readings on stdout, and the 1 tells the survey of the
// failure.
int main(int argc, char** argv) try { return pemby::Main(argc, argv); } catch (const std::exception& error) {
    std::fprintf(stderr, "pembynook-figures: %s\n", error.what());
    return 1;
}
