// How long a level pack takes from the local server into the content root, beside curl and unzip, and in what memory.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <random>

#include "bench/Memory.h"
#include "platform/storage/Zip.h"
#include "support/LocalServer.h"
#include "support/ServicesApp.h"

namespace pemby {
namespace {

constexpr const char* kPackPath = "/upload/pembynook/PembyNookL1.zip";

/// `bits` of each byte are noise: 8 does not compress, like a movie, and fewer do, like a recording.
std::string Noise(size_t size, int bits, std::mt19937& random) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random() >> (32 - bits));
    return bytes;
}

/// Every ten megabytes of the archive are a book: a movie and a hundred small files.
void MakeContent(const Path& content, std::int64_t megabytes) {
    const TempFolder source;
    std::mt19937 random(1);
    Files::Replace(source / "movie", Noise(6'500'000, 8, random));
    Files::Replace(source / "sound", Noise(40'000, 7, random));
    std::vector<ZipSource> entries;
    for (int book = 0; book < megabytes / 10; ++book) {
        entries.push_back({fmt::format("Book{}/movie.mp4", book), source / "movie"});
        for (int i = 0; i < 100; ++i) entries.push_back({fmt::format("Book{}/{}.wav", book, i), source / "sound"});
    }
    const Path archive = content.string() + "/public/backend" + kPackPath;
    create_directories(archive.parent_path());
    WriteZip(archive, entries);
    Files::Replace(content / "catalogue.json", "{}");
    Files::Replace(content / "public/backend/data/pembynook/VerConfig1.json", ResultJson("1"));
}

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double InstallWithTools(const LocalServer& server) {
    const TempFolder folder;
    const std::string command = fmt::format(
        "cd '{}' && curl -sf --noproxy '*' -d '' --cacert '{}' -o pack.zip '{}{}' && unzip -q pack.zip && rm pack.zip",
        folder.path().string(), server.CaFile().string(), server.Url(), kPackPath);
    return SecondsFor([&] {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("curl or unzip failed");
    });
}

/// The time is the app's. "peak_growth_MB" includes the server's share, as both run in this process.
void InstallLevelPack(benchmark::State& state) {
    const TempFolder content;
    MakeContent(content.path(), state.range(0));
    const LocalServer server(content.path());
    Files::Replace(content / "public/backend/upload/certifcheckimg.jpg", "picture");
    double appSeconds = 0, toolSeconds = 0, growth = 0;
    for ([[maybe_unused]] auto iteration : state) {
        toolSeconds += InstallWithTools(server);
        ServicesApp app({.serverUrl = server.Url(), .caFile = server.CaFile(), .pinFile = server.PinFile()});
        ForgetPeak();
        const double before = ResidentMegabytes();
        const double seconds = SecondsFor([&] {
            if (app.CheckPack("1") != "NEW_OK") throw std::runtime_error("the install failed");
        });
        growth = std::max(growth, PeakMegabytes() - before);
        appSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["curl_unzip_s"] = toolSeconds / double(state.iterations());
    state.counters["ratio"] = appSeconds / toolSeconds;
    state.counters["peak_growth_MB"] = growth;
    state.SetLabel("limits: for 200 MB a ratio of 1.2, and no more growth than for 20 MB");
}

BENCHMARK(InstallLevelPack)->ArgName("MB")->Arg(20)->Arg(200)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pemby
