/*
 * Steps the engine a frame at a time, draws the frames that the pace or a change of scenes calls
 * for, and times them. Watch() steps first, then compares the loaded scenes with the last list,
 * and only then decides whether to draw. The cost of a drawn frame goes to the latest change while
 * one is being counted down, and otherwise to the ordinary frames.
 */
#include "bench/figures/Monitor.h"

#include <SDL_video.h>

#include <thread>

#include "platform/media/movie/VideoPlayer.h"

namespace pemby {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kChangeFrames = 2;

double Ms(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The driver fills the pixels on threads of its own, and only a real window would wait for them.
void AwaitPixels() {
    static const auto kFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    kFinish();
}

}  // namespace

double WallMs() {
    return Ms(CLOCK_MONOTONIC);
}

double ProcessMs() {
    return Ms(CLOCK_PROCESS_CPUTIME_ID);
}

void Monitor::Watch(Engine& engine) {
    if (pace == Pace::RealTime) {
        std::this_thread::sleep_until(clock_.Next());
        clock_.TakeDue(StepClock::Clock::now());
    }
    ++frame_;
    const Frame start{Ms(CLOCK_THREAD_CPUTIME_ID), WallMs(), ProcessMs()};
    engine.Step();
    NoteScenes();
    if (changeFramesLeft_ == 0 && !Due()) return;

    if (pace == Pace::Glimpses) {
        for (VideoPlayer* player : Scenes::FindAll<VideoPlayer>()) player->DecodeCurrentFrame();
    }
    const bool drew = display_.Present();
    // Read before AwaitPixels(), which would add its own processor time to the calls.
    const double calls = Ms(CLOCK_THREAD_CPUTIME_ID) - start.calls;
    if (drew) AwaitPixels();
    const Frame frame{calls, WallMs() - start.all, ProcessMs() - start.work};
    if (changeFramesLeft_ > 0) {
        --changeFramesLeft_;
        changes.back().ms += frame.all;
    } else if (lastDrawn_ == frame_ - 1) {
        frames.push_back(frame);
    }
    lastDrawn_ = frame_;
}

bool Monitor::Due() const {
    // Integer division gives whole seconds: 359 / 60 is 5 and not due, 360 / 60 is 6 and due.
    // Frame 360 is drawn but not kept, unless a change had 359 drawn too.
    if (pace == Pace::Stretches) return frame_ / kFramesPerSecond % 6 == 0;
    return pace == Pace::RealTime || frame_ % kFramesPerSecond == 0;
}

void Monitor::NoteScenes() {
    std::vector<std::string> scenes;
    for (const Scene* scene : Scenes::Loaded()) scenes.push_back(scene->Name());
    if (scenes == scenes_ || scenes.empty()) return;
    scenes_ = std::move(scenes);
    changes.push_back({scenes_.back()});
    changeFramesLeft_ = kChangeFrames;
}

}  // namespace pemby
