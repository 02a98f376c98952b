/*
 * Drives a component's life cycle and runs its routines and delayed calls. Refresh compares the
 * flags with what the component has already been told and makes up the difference; Retire ends it
 * for good. Stopping or cancelling only marks an entry, and a later StepRoutines or
 * RunDelayedCalls pass erases it, so callbacks may do either while those loops run.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace pemby {

void Component::Guarded(const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", object_->Describe(), error.what());
    }
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (held_ || retired_) return;
    if (!created_ && object_->ActiveInHierarchy()) {
        created_ = true;
        Guarded([this] { OnCreate(); });
        // OnCreate may have ended this component. It may also have switched the object off, so the
        // activity is asked again below.
        if (retired_) return;
    }
    const bool active = object_->ActiveInHierarchy();
    // Disabling the component alone leaves its routines running.
    if (!active) StopAllCoroutines();
    if (live_ == (active && enabled_)) return;
    // Flipped before the callback, so a SetEnabled inside it compares against the new state.
    live_ = !live_;
    Guarded([this] { live_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Set first, so the callbacks below can neither start routines nor schedule calls.
    if (std::exchange(retired_, true)) return;
    if (std::exchange(live_, false)) Guarded([this] { OnDisable(); });
    if (created_) Guarded([this] { OnDestroy(); });
    StopAllCoroutines();
    CancelInvoke();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (retired_ || !object_->ActiveInHierarchy()) return {};
    const auto state = std::make_shared<RoutineHandle::State>(std::move(routine));
    routines_.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void Component::StopAllCoroutines() {
    for (const auto& state : routines_) state->over = true;
}

void Component::Step(RoutineHandle::State& state) const {
    if (state.over || state.running) return;
    state.running = true;
    bool waits = false;
    // An exception leaves waits false, so a routine that throws is over.
    Guarded([&] { waits = !state.routine.Step(); });
    state.running = false;
    if (!waits) state.over = true;
}

void Component::StepRoutines() {
    // By index: a routine may start others, which have then had their first step.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) Step(*routines_[i]);
    std::erase_if(routines_, [](const auto& state) { return state->over; });
}

void Component::Schedule(Function call, float delay, float interval) {
    if (!retired_) delayedCalls_.push_back({std::move(call), Deadline(delay), interval});
}

void Component::CancelInvoke() {
    for (DelayedCall& pending : delayedCalls_) pending.call = nullptr;
}

void Component::Cancel(const MethodKey& method) {
    for (DelayedCall& pending : delayedCalls_) {
        if (pending.call.Calls(method)) pending.call = nullptr;
    }
}

bool Component::IsPending(const MethodKey& method) const {
    return std::ranges::any_of(delayedCalls_, [&](const DelayedCall& pending) { return pending.call.Calls(method); });
}

void Component::RunDelayedCalls() {
    for (size_t i = 0, count = delayedCalls_.size(); i < count; ++i) {
        DelayedCall& pending = delayedCalls_[i];
        if (!pending.call || !pending.due.Reached()) continue;
        // A copy, because the call may schedule another and move the vector's storage from under
        // pending. The entry is updated before the call, so a CancelInvoke inside a repeating one
        // holds.
        const Function call = pending.call;
        if (pending.interval > 0) {
            pending.due = Deadline(pending.interval);
        } else {
            pending.call = nullptr;
        }
        Guarded([&] { call(); });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& pending) { return !pending.call; });
}

}  // namespace pemby
