// The pace of the short animations that follow a hit.
#pragma once

namespace pemby::Shoot {

constexpr int kBeats = 20;
/// Seconds. A beat moves things as far as their speed takes them in one frame.
constexpr float kBeat = 0.05f;

}  // namespace pemby::Shoot
