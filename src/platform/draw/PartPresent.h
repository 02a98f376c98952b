// Showing only the regions of a frame that changed. Without a graphics card, copying a whole frame to the window costs
// far more than drawing a small change.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/core/Math.h"

struct SDL_Window;

namespace pemby {

class PartPresent {
public:
    /// Fills `into`, whose rows are `rowBytes` apart, with the frame's pixels from (x, y) on, `width` by `height`:
    /// blue, green, red and a fourth byte to each.
    using Read = std::function<void(int x, int y, int width, int height, std::uint8_t* into, int rowBytes)>;

    /// Null where the window system cannot be given part of a frame; the frame is then swapped in whole.
    static std::unique_ptr<PartPresent> For(SDL_Window* window);

    virtual ~PartPresent() = default;

    /// Puts these regions of the frame, which is `size` pixels, on the window, and returns once the window system has
    /// taken them. Pixels from the top left.
    virtual void Show(std::span<const Rect> regions, Vec2 size, const Read& read) = 0;
};

}  // namespace pemby
