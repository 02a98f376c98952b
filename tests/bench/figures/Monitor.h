// Draws and sounds a headless app's frames as the window does, and times them.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/Display.h"
#include "platform/media/Speaker.h"
#include "platform/runtime/StepClock.h"
#include "support/StepWatcher.h"

namespace pemby {

/// Milliseconds on the clock that all processes share.
double WallMs();
/// Milliseconds of processor time that all threads of this process have used.
double ProcessMs();

/// Make it before the app.
class Monitor : public StepWatcher {
public:
    /// Which frames are drawn, besides those of a change of scenes.
    enum class Pace {
        RealTime,   ///< All, sixty a second.
        Stretches,  ///< A second in every six, without waiting: a fair sample of a long play.
        Glimpses    ///< One a second, without waiting: enough to bring the pictures into memory.
    };

    /// In milliseconds.
    struct Frame {
        double calls;  ///< The main thread's processor time: logic and draw calls.
        double all;    ///< On the wall clock, until the last pixel is filled.
        double work;   ///< The processor time of all threads.
    };

    /// The frame in which the scenes changed, and the next, in which the new ones start.
    struct Change {
        std::string front;  ///< The scene that was loaded last.
        double ms = 0;
    };

    explicit Monitor(Pace first) : pace(first) {}

    Pace pace;
    std::vector<Frame> frames;  ///< Those that followed a drawn one and were no part of a change.
    std::vector<Change> changes;

protected:
    void Watch(Engine& engine) override;

private:
    bool Due() const;
    void NoteScenes();

    Display display_{{}, Display::Kind::Offscreen};
    Speaker speaker_{Speaker::Kind::Silent};
    StepClock clock_{StepClock::Clock::now()};
    std::vector<std::string> scenes_;
    int frame_ = 0;
    int lastDrawn_ = 0;
    int changeFramesLeft_ = 0;
};

}  // namespace pemby
