// Knowing whether something still exists without keeping it alive. Main thread only.
#pragma once

#include <cstdint>

namespace pemby {

/// Names the life of one thing. A plain value: copy it freely, and ask it long after the thing has gone.
class Lifetime {
public:
    /// A life that has already ended.
    constexpr Lifetime() = default;

    static Lifetime Begin();
    /// The life of the process, for what has no owner.
    static constexpr Lifetime Forever() { return {0, 1}; }

    void End() const;
    bool Alive() const;

    constexpr bool operator==(const Lifetime&) const = default;

private:
    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace pemby
