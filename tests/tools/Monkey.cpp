// Lets the monkey loose on both flows, and prints where it has been.

#include <fmt/core.h>

#include "platform/runtime/CommandLine.h"
#include "support/walk/FlowMonkey.h"

// Ends with 0 after a full run and with 1 after a failure, unless the command line has already
// settled the exit code.
int main(int argc, char** argv) {
    int seed = 1;
    int events = 20000;
    std::string out = "build/shots";
    pemby::CommandLine line("pembynook-monkey", "Gives the whole app random input, against the local server");
    line.Add("--seed", seed, "The seed");
    line.Add("--events", events, "The number of events");
    line.Add("--out", out, "The folder for the screenshot of a failure");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    try {
        // A failure arrives as an exception, so the counts below are printed for a complete run
        // alone.
        const auto result = pemby::MonkeyOverFlows({.seed = std::uint64_t(seed), .events = events, .screenshots = out});
        for (const auto& [scene, count] : result.eventsByScene) fmt::print("{:8} {}\n", count, scene);
        // The seed is printed with either outcome, because it is needed to repeat the run.
        fmt::print("ok   {} events and {} starts with --seed {}\n", events, result.starts, seed);
        return 0;
    } catch (const std::exception& error) {
        std::printf("FAIL with --seed %d %s\n", seed, error.what());
        return 1;
    }
}
