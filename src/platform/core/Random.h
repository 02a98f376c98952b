// The app's one source of chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/core/Service.h"

namespace pemby {

/// A stream of random numbers.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but without `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : dice_(seed) {}

    static int Range(int min, int max) { return Current().dice_.Range(min, max); }
    static float Range(float min, float max) { return Current().dice_.Range(min, max); }

    /// One element, each equally likely. Throws when there is none.
    template <class List>
    static auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[size_t(Range(0, int(std::size(list))))];
    }

private:
    Dice dice_;
};

}  // namespace pemby
