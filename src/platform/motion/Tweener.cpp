/*
 * Runs changes of values over game time. A start records how to read the first value, stepping
 * works out the current run and the share of it that has passed, and the eased result goes to a
 * setter. The list owns the states while a `Tween` only observes one, so a handle does nothing
 * once its state has been erased. Killing merely marks a state as over; the next step drops it
 * from the list.
 */
#include "platform/motion/Tweener.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace pemby {

struct Tween::State {
    Ref<const Tracked> target;
    Tweener::Begin begin;
    Tweener::Apply apply;  ///< Empty until the starting value has been read.
    Function onComplete;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< Below 0 for ever.
    LoopType loopType = LoopType::Restart;
    bool ignoresPause = false;
    bool over = false;
    std::int64_t startFrame = Time::Frame();
    double elapsed = 0;  ///< Seconds, the delay included.

    bool Playing() const { return !over && target; }

    /// `run` counts from 0, and `share` is how much of that run's time has passed.
    void Show(int run, float share) {
        if (!apply) apply = begin();
        // With Yoyo, run 1 goes backwards, so a share of 0.25 is eased as 0.75. Incremental adds
        // the finished runs instead: run 2 at an eased 0.5 gives 2.5.
        const bool returning = loopType == LoopType::Yoyo && run % 2 == 1;
        const float progress = Eased(ease, returning ? 1 - share : share);
        apply(loopType == LoopType::Incremental ? float(run) + progress : progress);
    }

    // The tween is marked as over before anything is called, so its completion finds it ended and
    // cannot complete it again.
    void Finish() {
        over = true;
        const bool alreadySet = seconds <= 0 && apply;
        // Three loops end on run 2 at share 1, and endless ones on run 0. A Yoyo of two loops thus
        // ends back at its start.
        if (!alreadySet) Show(std::max(loops, 1) - 1, 1);
        onComplete();
    }

    void Step() {
        const float delta = ignoresPause ? Time::kStep : Time::Delta();
        if (delta <= 0 || Time::Frame() == startFrame) return;
        elapsed += delta;
        const double time = elapsed - delay + Time::kRounding;
        if (time < 0) return;
        if (seconds <= 0 || (loops >= 0 && time >= double(seconds) * loops)) return Finish();
        // With 2 seconds, a delay of 0.5 and 5.5 elapsed, the time is about 5, which gives run 2
        // and a share of 0.5.
        const int run = int(time / seconds);
        Show(run, float((elapsed - delay) / seconds - run));
    }

    /// An exception out of `call` is logged, and ends the tween.
    template <class Call>
    void Guarded(Call call) {
        try {
            call();
        } catch (const std::exception& error) {
            over = true;
            // The call may have destroyed the target. Both casts then give null, and the message
            // names no object.
            const auto* component = dynamic_cast<const Component*>(target.Get());
            const auto* object = component ? &component->Object() : dynamic_cast<const GameObject*>(target.Get());
            Log::Error("{}: {}", object ? object->Describe() : "A tween", error.what());
        }
    }
};

// Taking `apply` out also makes the end of the delay read the starting value anew, and lets
// `Finish` set the goal then.
Tween Tween::SetDelay(float seconds) const {
    const auto state = state_.lock();
    if (!Playing() || seconds <= 0) return *this;
    state->delay = seconds;
    // One without a duration has set its value already, not knowing of the delay.
    if (const auto apply = std::exchange(state->apply, nullptr)) apply(0);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = state_.lock()) {
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::IgnorePause() const {
    if (const auto state = state_.lock()) state->ignoresPause = true;
    return *this;
}

Tween Tween::OnComplete(Function callback) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::Playing() const {
    const auto state = state_.lock();
    return state && state->Playing();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->over = true;
}

void Tween::Complete() const {
    if (const auto state = state_.lock(); state && state->Playing()) state->Guarded([&] { state->Finish(); });
}

Tween Tweener::Start(const Tracked& target, float seconds, Begin begin) {
    const auto state = std::make_shared<Tween::State>();
    state->target = target;
    state->seconds = seconds;
    state->begin = std::move(begin);
    tweens_.push_back(state);
    if (seconds <= 0 && state->Playing()) state->Guarded([&] { state->Show(0, 1); });
    return Tween(state);
}

std::vector<Tween> Tweener::Of(const Tracked& target) const {
    std::vector<Tween> found;
    for (const auto& state : tweens_) {
        if (!state->over && state->target.Get() == &target) found.emplace_back(state);
    }
    return found;
}

void Tweener::Step() {
    // By index: a completion may start more.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // A completion that starts a tween may move the list's pointers but not the state itself,
        // so this reference holds. New tweens lie beyond `count` and wait for the next step, and
        // erasing waits until the loop is through.
        Tween::State& state = *tweens_[i];
        if (state.Playing()) state.Guarded([&] { state.Step(); });
    }
    std::erase_if(tweens_, [](const auto& state) { return !state->Playing(); });
}

}  // namespace pemby
