// Keeps the fixed steps in time with the wall clock.
#pragma once

#include <chrono>

namespace pemby {

class StepClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    /// After a longer stall the rest of the time is dropped, so that a game does not race ahead of the child.
    static constexpr int kMaxCatchUp = 6;

    explicit StepClock(Clock::time_point start) : next_(start) {}

    /// When the next step is due.
    Clock::time_point Next() const { return next_; }

    /// How many steps to run now.
    int TakeDue(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return due > kMaxCatchUp ? kMaxCatchUp : int(due);
    }

private:
    Clock::time_point next_;
};

}  // namespace pemby
