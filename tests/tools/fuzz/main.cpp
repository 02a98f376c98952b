// Feeds one reader damaged inputs for a while. ./dev fuzz runs one of these a target, under the sanitizers.

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/runtime/CommandLine.h"
#include "platform/storage/Files.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Targets.h"

/// No input here is larger than a megabyte or so, and none may cost a tablet its memory.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=400:hard_rss_limit_mb=2000:quarantine_size_mb=64:handle_abort=1";
}

namespace pemby::Fuzz {
namespace {

/// Seconds after which the alarm signal ends a reader that hangs.
constexpr unsigned kHang = 30;

struct Options {
    std::string target = "list";
    int seconds = 60;
    int seed = int(std::time(nullptr) % 1000000);
    std::string out = "build/fuzz";
    std::string input;
};

/// The reason for which the input was refused; empty when it was taken.
std::string Try(const Reader& reader, const Input& input) {
    alarm(kHang);
    try {
        reader.read(input);
        return {};
    } catch (const Finding&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& refusal) {
        return fmt::format("refused: {}", refusal.what());
    }
}

/// Without what varies between refusals of one kind.
std::string GistOf(std::string refusal) {
    constexpr size_t kLength = 60;
    std::erase_if(refusal, [](char letter) { return letter < 'a' || letter > 'z'; });
    return refusal.substr(0, kLength);
}

/// The input is on disk while it is read, so that it is left there by whatever ends the process.
void Run(const Reader& reader, const Options& options) {
    constexpr size_t kMostKept = 500;
    using Clock = std::chrono::steady_clock;
    const Path folder = Path(options.out) / options.target;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    Dice dice(std::uint64_t(options.seed));
    const auto oneOf = [&](const Inputs& inputs) -> const Input& {
        return inputs[size_t(dice.Range(0, int(inputs.size())))];
    };
    Inputs kept = reader.seeds;  // And each input that was refused in a new way, which has reached new code.
    std::set<std::string> outcomes;
    int runs = 0;
    int taken = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(options.seconds); Clock::now() < end; ++runs) {
        Input input = oneOf(runs % 4 == 0 ? kept : reader.seeds);
        input.bytes = Mutate(input.bytes, oneOf(kept).bytes, dice);
        if (reader.repair) reader.repair(input.bytes);
        std::ofstream(folder / input.name) << input.bytes;
        const std::string refusal = Try(reader, input);
        std::filesystem::remove(folder / input.name);
        taken += refusal.empty();
        if (outcomes.size() < kMostKept && outcomes.insert(GistOf(refusal)).second) kept.push_back(input);
    }
    if (taken == 0) throw std::runtime_error("it took no input at all, so the target is broken");
    fmt::print("ok   {:<12} {:8} inputs, {:3}% taken\n", options.target, runs, 100LL * taken / runs);
}

int Main(int argc, char** argv) {
    std::vector<std::string> choices{"list"};
    for (const Target& target : Targets()) choices.push_back(target.name);
    Options options;
    CommandLine line("pembynook-fuzz", "Feeds a reader damaged inputs");
    line.AddChoice("target", options.target, choices, "The reader");
    line.Add("--seconds", options.seconds, "For how long");
    line.Add("--seed", options.seed, "Repeats an earlier run");
    line.Add("--out", options.out, "Where a failing input is left");
    line.Add("--input", options.input, "Reads only this file, left by an earlier run");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    if (options.target == "list") {
        for (const Target& target : Targets()) fmt::print("{}\n", target.name);
        return 0;
    }
    Log::Redirect([](Log::Level, std::string_view) {});
    const Reader reader = std::ranges::find(Targets(), options.target, &Target::name)->open();
    if (options.input.empty()) {
        fmt::print(stderr, "     {} with --seed {}\n", options.target, options.seed);
        Run(reader, options);
    } else {
        const std::string refusal = Try(reader, {Path(options.input).filename(), Files::Read(options.input)});
        fmt::print("{}\n", refusal.empty() ? "taken" : refusal);
    }
    return 0;
}

}  // namespace
}  // namespace pemby::Fuzz

int main(int argc, char** argv) {
    try {
        return pemby::Fuzz::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pembynook-fuzz: %s\n", error.what());
        return 1;
    }
}
