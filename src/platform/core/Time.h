// The game clock and the calendar.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Service.h"

namespace pemby {

/// A moment on the device's wall clock.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;          ///< The fraction of the second, in ten-millionths.
    int offsetMinutes = 0;  ///< How far ahead of UTC.

    static DateTime FromSystemClock();
    bool operator==(const DateTime&) const = default;
};

/// Logic advances in fixed steps, whatever the display does.
class Time : public Service<Time> {
public:
    static constexpr float kStep = 1.0f / 60;
    /// Seconds of slack that keep a wait of a whole number of steps from taking one more.
    static constexpr double kRounding = 1e-4;

    explicit Time(std::function<DateTime()> calendar) : calendar_(std::move(calendar)) {}

    /// Seconds of game time in this frame: `kStep` times the scale.
    static float Delta() { return Current().delta_; }
    /// Seconds of game time since the app started.
    static double Now() { return Current().now_; }
    static std::int64_t Frame() { return Current().frame_; }
    /// Seconds since the app started, paused ones included.
    static double Unscaled() { return double(Frame()) / 60; }

    /// 1 in play, 0 while the teacher has paused. A change counts from the next frame.
    static float Scale() { return Current().scale_; }
    static void SetScale(float scale) { Current().scale_ = scale; }

    static DateTime Today() { return Current().calendar_(); }

    void Advance() {
        ++frame_;
        delta_ = kStep * scale_;
        now_ += double(scale_) / 60;
    }

private:
    std::function<DateTime()> calendar_;
    std::int64_t frame_ = 0;
    double now_ = 0;
    float delta_ = kStep;
    float scale_ = 1;
};

/// A point in game time that something waits for. It is never reached in the frame that set it, nor during a pause.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(float seconds) : time_(Time::Now() + seconds), frame_(Time::Frame()) {}

    bool Reached() const {
        return Time::Frame() > frame_ && Time::Delta() > 0 && Time::Now() >= time_ - Time::kRounding;
    }

private:
    double time_ = 0;
    std::int64_t frame_ = -1;
};

}  // namespace pemby
