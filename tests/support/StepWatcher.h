// A way for a benchmark to take part in every frame of a headless app, whoever steps it.
#pragma once

#include "platform/runtime/Engine.h"

namespace pemby {

/// While one exists, headless apps leave the stepping of their engine to it.
class StepWatcher {
public:
    StepWatcher() { current_ = this; }
    StepWatcher(const StepWatcher&) = delete;
    StepWatcher& operator=(const StepWatcher&) = delete;
    virtual ~StepWatcher() { current_ = nullptr; }

    static void Step(Engine& engine) { current_ ? current_->Watch(engine) : engine.Step(); }

protected:
    /// Must step `engine` once.
    virtual void Watch(Engine& engine) = 0;

private:
    static inline StepWatcher* current_ = nullptr;
};

}  // namespace pemby
