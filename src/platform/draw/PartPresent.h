// Showing only the regions of a frame that changed. Without a graphics card, copying a whole frame to the window costs
// far more than drawing a small change.
#pragma once

#include <memory>
#include <span>

#include "platform/core/Math.h"

struct SDL_Window;

namespace pemby {

class PartPresent {
public:
    /// Null where the window system cannot show part of a frame; the frame is then swapped in whole.
    static std::unique_ptr<PartPresent> For(SDL_Window* window);

    virtual ~PartPresent() = default;

    /// Shows these regions of what was drawn to the window's buffer, which keeps its pixels, since it is never
    /// swapped. Pixels from the top left, in a window this high.
    virtual void Show(std::span<const Rect> regions, int height) = 0;
};

}  // namespace pemby
