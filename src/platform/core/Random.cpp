#include "platform/core/Random.h"

namespace pemby {

// SplitMix64. The standard distributions are avoided because they differ between libraries.
std::uint64_t Dice::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Dice::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float Dice::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (float(Next() & kSteps) / float(kSteps));
}

}  // namespace pemby
