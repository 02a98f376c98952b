/*
 * Owns an engine that moves only when stepped, with a fixed date, a fake device, and its log and
 * sounds recorded. Scenes given to `Show` are kept by name and looked up before those of the
 * catalog. The waits are all loops over `Step`, measured either in the engine's time or on the
 * wall clock. The two log lists are read and written under `logLock_`, and readers get copies.
 */
#include "support/Headless.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/media/Mixer.h"
#include "support/StepWatcher.h"

namespace pemby {
namespace {

/// Every headless run takes place on this morning in Seoul.
constexpr DateTime kToday{.year = 2026, .month = 3, .day = 2, .hour = 9, .minute = 30, .offsetMinutes = 540};

}  // namespace

Headless::Headless(const HeadlessDef& def) : catalog_(def.scenes) {
    Log::Redirect([this, echo = std::getenv("PEMBY_LOG") != nullptr](Log::Level level, std::string_view line) {
        const std::scoped_lock guard(logLock_);
        log_.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
        if (echo) fmt::print(stderr, "{}\n", line);
    });
    // Created after the log is redirected, so that what the engine logs while starting is recorded
    // too.
    engine_.emplace(EngineDef{
        .scenes = [this](const std::string& name) { return FindScene(name); },
        .installation = def.installation.empty() ? Folders::DefaultInstallation() : def.installation,
        .persistent = def.persistent.empty() ? temporary_.path() : def.persistent,
        .keyStore = def.keyStore,
        .web = def.web,
        .screen = def.screen,
        .movies = def.movies,
        .seed = def.seed,
        .calendar = [] { return kToday; },
        .device = &device,
        .onSound =
            [this](const Voice& voice) {
                sounds_.push_back({voice.clip->name, voice.clip->length, voice.volume, voice.loop, Time::Unscaled(),
                                   voice.clip->builtIn});
            },
    });
}

Headless::~Headless() {
    // The engine goes first, while the members that its callbacks use still exist and its last
    // lines can still be recorded. The log's callback holds `this`, so it must be taken back
    // before the object is gone.
    engine_.reset();
    Log::Redirect(nullptr);
}

SceneBuilder Headless::FindScene(const std::string& name) const {
    if (const auto found = shown_.find(name); found != shown_.end()) return found->second;
    return catalog_ ? catalog_(name) : nullptr;
}

Scene& Headless::Show(const SceneBuilder& build, std::string name, LoadSceneMode mode) {
    // Stored before the load, which asks for the scene by name. A name used again gets the new
    // builder.
    shown_[name] = build;
    const auto load = Scenes::Load(name, mode);
    Step(2);
    if (load->failed) throw std::runtime_error(TakeErrors().back());
    return *Ref<Scene>(Scenes::Get(name));
}

void Headless::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepWatcher::Step(*engine_);
}

void Headless::Wait(float seconds) {
    // Rounded to the nearest frame: 2.4 steps' worth of seconds waits for two, and less than half
    // a step for none.
    Step(int(std::lround(seconds / Time::kStep)));
}

bool Headless::WaitUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first step, so one that already holds costs no frame and
    // succeeds even with a timeout of 0.
    for (const double end = Time::Unscaled() + timeout; !condition(); Step()) {
        if (Time::Unscaled() >= end) return false;
    }
    return true;
}

bool Headless::WaitForThreads(const std::function<bool()>& condition, float timeout) {
    using Clock = std::chrono::steady_clock;
    for (const auto end = Clock::now() + std::chrono::duration<float>(timeout); !condition(); Step()) {
        if (Clock::now() >= end) return false;
        // Gives the other threads time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> Headless::LogLines() const {
    const std::scoped_lock guard(logLock_);
    return log_;
}

bool Headless::Logged(std::string_view part) const {
    return std::ranges::any_of(LogLines(), [&](const std::string& line) { return Contains(line, part); });
}

std::vector<std::string> Headless::TakeErrors() {
    const std::scoped_lock guard(logLock_);
    return std::exchange(errors_, {});
}

}  // namespace pemby
