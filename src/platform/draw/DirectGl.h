// Two things that SDL's renderer has no call for, and that halve a frame's cost where there is no graphics card.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace pemby {

class DirectGl {
public:
    explicit DirectGl(SDL_Renderer* device);

    /// Has a new, still empty texture kept with blue first, whatever order its pixels are given in. Mesa's software
    /// driver has a quick way to fill upright rectangles, which it takes only between textures of that layout.
    void StoreBlueFirst(SDL_Texture* texture, int width, int height) const;
    /// Copies a target texture of the window's size into the window as plain memory, and makes the window the target.
    void CopyToWindow(SDL_Texture* frame, int width, int height) const;

private:
    SDL_Renderer* device_;
    bool available_ = false;  ///< Otherwise SDL's own ways are taken.
};

}  // namespace pemby
