// A 720p movie on the video screen, drawn in real time: dropped frames, sound against picture, and seeks.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "platform/draw/Display.h"
#include "platform/media/AudioData.h"
#include "platform/media/Speaker.h"
#include "platform/media/movie/VideoPlayer.h"
#include "platform/runtime/StepClock.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/services/EduDataController.h"
#include "support/HeadlessApp.h"
#include "support/Movies.h"

namespace pemby {
namespace {

using Clock = StepClock::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSeconds = 20;

/// Busy pictures at 30 frames a second, with key frames as far apart as the encoder likes. At the middle of every
/// second the top left corner flashes and a beep sounds.
const std::string& BenchMovie() {
    static const std::string movie = EncodeMovie(
        fmt::format("-f lavfi -i \"testsrc2=size=1280x720:rate=30,drawbox=w=32:h=32:c=black:t=fill,"
                    "drawbox=w=32:h=32:c=white:t=fill:enable='between(mod(n,30),15,20)'\" "
                    "-f lavfi -i \"aevalsrc='if(between(mod(t,1),0.5,0.7),sin(6000*t)/2,0)'\" -t {} -preset fast",
                    kSeconds));
    return movie;
}

/// Stands in for the sound card, at the other end of a pipe, and notes when each beep begins.
class Ear {
public:
    Ear() {
        mkfifo(pipe_.c_str(), S_IRUSR | S_IWUSR);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1);
        listener_ = std::jthread([this] { Listen(); });
        speaker_.emplace();
    }

    /// Closes the speaker.
    std::vector<Clock::time_point> Beeps() {
        speaker_.reset();
        listener_.join();
        return beeps_;
    }

private:
    void Listen() {
        constexpr int kLoud = 4000;
        std::ifstream pipe(pipe_, std::ios::binary);
        std::array<std::int16_t, 1024 * kAudioChannels> gulp{};
        while (pipe.read(reinterpret_cast<char*>(gulp.data()), sizeof gulp)) {
            const auto into = std::ranges::find_if(gulp, [](int sample) { return sample > kLoud; }) - gulp.begin();
            const auto at = Clock::now() + std::chrono::microseconds(into * 1'000'000 / kSampleRate / kAudioChannels);
            const bool isNew = beeps_.empty() || at - beeps_.back() > Milliseconds(500);
            if (into < std::ssize(gulp) && isNew) beeps_.push_back(at);
        }
    }

    const TempFolder folder_;
    const Path pipe_ = folder_ / "sound";
    std::vector<Clock::time_point> beeps_;
    std::jthread listener_;
    std::optional<Speaker> speaker_;
};

/// The video screen, run as the window runs it.
class Showing {
public:
    Showing() {
        EduDataController::instance->IsMstreming = false;
        EduDataController::instance->PrevScenesName = HeadlessApp::kLessonScreen;
        EduDataController::instance->SDCardPath = root_.path();
        Files::Replace(root_ / "mov/Book/bench.mp4", BenchMovie());
        Content movie;
        movie.CONTENT_FILE() = "bench.mp4";
        SingleVideoPlay(movie);
        app_.Step(2);
        player = Scenes::FindFirst<VideoPlayer>();
        player->Pause();
        while (!player->IsPrepared()) Frame();
        Frame();
    }

    /// Whether the frame showed a new picture.
    bool Frame() {
        std::this_thread::sleep_until(clock_.Next());
        app_.Step(clock_.TakeDue(Clock::now()));
        display_.Present();
        const std::int64_t number = player && player->Picture() ? player->Picture()->texture->FrameNumber() : shown_;
        return std::exchange(shown_, number) != number;
    }

    Ref<VideoPlayer> player;

private:
    const TempFolder root_;
    HeadlessApp app_{{.movies = MovieDecoding::Continuous}};
    Display display_{{}, Display::Kind::Offscreen};
    StepClock clock_{Clock::now()};
    std::int64_t shown_ = 0;
};

/// "picture_late_ms" is from a beep reaching the sound card to its flash having been drawn.
void PlayMovie(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Ear ear;
        std::vector<Clock::time_point> flashes;
        {
            Showing showing;
            const double frames = double(showing.player->FrameCount());
            const SpritePtr picture = showing.player->Picture();
            int drawn = 1;
            showing.player->Play();
            for (bool lit = false; showing.player;) {
                if (!showing.Frame()) continue;
                ++drawn;
                const bool wasLit = std::exchange(lit, picture->texture->Frame().At(8, 8)[0] > 128);
                if (lit && !wasLit) flashes.push_back(Clock::now());
            }
            state.counters["dropped_percent"] = 100 * (frames - drawn) / frames;
        }
        const std::vector<Clock::time_point> beeps = ear.Beeps();
        if (beeps.size() != kSeconds || flashes.size() != kSeconds) return state.SkipWithError("a mark was missed");
        std::vector<double> late;
        for (size_t i = 0; i < beeps.size(); ++i) late.push_back(Milliseconds(flashes[i] - beeps[i]).count());
        state.counters["picture_late_ms_min"] = std::ranges::min(late);
        state.counters["picture_late_ms_max"] = std::ranges::max(late);
        state.SetLabel("limits: 1% dropped, 50 ms late or early");
    }
}

/// The time is from a seek to its picture having been drawn.
void SeekMovie(benchmark::State& state) {
    Showing showing;
    double goalMs = 0, worstMs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        goalMs = std::fmod(goalMs + 8250, kSeconds * 1000);
        const auto start = Clock::now();
        showing.player->Seek(goalMs);
        while (!showing.Frame()) {
        }
        worstMs = std::max(worstMs, Milliseconds(Clock::now() - start).count());
    }
    state.counters["worst_ms"] = worstMs;
    state.SetLabel("limit: 300 ms");
}

BENCHMARK(PlayMovie)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(SeekMovie)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemby
