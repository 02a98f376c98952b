// The measures of the jump's course that both its rules and its scenery go by. Lengths are world units.
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace pemby::Moving_jump::Course {

/// From the character's place to the lane, and from there to its place on the next stage.
constexpr float kJump = 2.7f;
constexpr float kOnwardJump = 3.7f;
/// Seconds that any jump takes.
constexpr float kJumpTime = 1;

/// A tile counts only when the character meets it above this height.
constexpr float kLowestCatch = -1.9f;
/// Where a tile begins within its spawner, and the height at which it ends.
constexpr Vec2 kTileStart{-6.4f, 5.2f};
constexpr float kTileEnd = -7;
constexpr const char* kTileTag = "Answer";

/// The least seconds between two tiles. Faster ones are as many seconds apart as they go units in one.
constexpr float TileGap(float speed) {
    return std::max(2.5f, speed);
}

/// Above this height a tile is drawn as coming out of the distance, which keeps it clear of the top bar.
constexpr float kNearY = 1.9f;
/// How far above `kNearY` the tiles of a lane begin: early enough to be read, but not on top of the one before.
constexpr float Approach(float speed) {
    constexpr float kReadingTime = 2;
    constexpr float kTileRoom = 1.6f;
    return std::min(speed * kReadingTime, speed * TileGap(speed) - kTileRoom);
}

/// The x of the lane's pieces within the lane.
constexpr float kLanePieceX = -0.7f;

/// `round` counts from 1.
constexpr float RestX(int round) {
    return float(round - 1) * (kJump + kOnwardJump);
}

/// `stage` counts from 0.
constexpr Vec2 StageAt(int stage) {
    return {float(stage) * 6.43f + 4.2f, 1};
}

}  // namespace pemby::Moving_jump::Course
