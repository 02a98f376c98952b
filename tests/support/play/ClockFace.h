// Reading the clock game's dial, and turning its hands.
#pragma once

#include "support/play/Child.h"

namespace pemby::ClockFace {

struct Hand {
    const char* picture;
    float grip;  ///< How far out it is held, in world units.
};

constexpr Hand kHour{"hour_hand", 0.9f};
constexpr Hand kMinute{"minute_hand", 2.1f};

/// Where a hand points, in numerals clockwise from the top: from 0 up to 12.
inline float Reading(const Child& child, const Hand& hand) {
    return std::fmod(24 - child.Things(hand.picture).at(0).rotation / 30, 12.0f);
}

/// Drags a hand the short way round to a reading, and lets go.
inline void Turn(Child& child, const Hand& hand, float to) {
    constexpr int kMoves = 12;
    const auto onDial = [&](float reading) {
        const float angle = Radians(reading * 30);
        return Child::At(Vec2{-4.1f, -0.9f} + Vec2{std::sin(angle), std::cos(angle)} * hand.grip);
    };
    const float from = Reading(child, hand);
    const float way = std::remainder(to - from, 12.0f);
    child.Press(onDial(from));
    for (int move = 1; move <= kMoves; ++move) child.MoveTo(onDial(from + way * float(move) / kMoves), 0.03f);
    child.Release();
}

/// The texts to the right of the clock, from left to right.
inline std::vector<Shown> Times(const Child& child) {
    return child.Texts(Child::Area({4, 0}, {8, 8}));
}

}  // namespace pemby::ClockFace
