// What SDL's renderer has no call for, and what halves a frame's cost where there is no graphics card. Mesa's
// software driver has a quick way to fill upright rectangles, which it takes only between textures that are stored with
// blue first, and with the simplest of fragment programs.
#pragma once

#include <array>

#include "platform/draw/Bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace pemby {

/// On a device that is not desktop OpenGL, it takes SDL's own ways.
class DirectGl {
public:
    enum class Paint { Colour, Picture, TintedPicture };

    /// `device` must have been made without SDL's shaders.
    explicit DirectGl(SDL_Renderer* device);

    // These give null when they fail.

    /// A texture to draw into, which is only ever copied pixel for pixel.
    SDL_Texture* CreateLayer(int width, int height) const;
    /// A texture to draw from, by coordinates from 0 to 1.
    SDL_Texture* CreatePicture(int width, int height) const;

    /// Fills a picture of the bitmap's size.
    void Fill(SDL_Texture* picture, const Bitmap& bitmap) const;
    /// Reads part of a layer, blue first, into rows `rowBytes` apart; false when it fails.
    bool Read(SDL_Texture* layer, const SDL_Rect& area, std::uint8_t* into, int rowBytes) const;
    /// For what is drawn from now on.
    void Use(Paint paint);

private:
    void StoreBlueFirst(SDL_Texture* texture, int width, int height) const;

    SDL_Renderer* device_;
    bool available_ = false;
    std::array<unsigned, 3> programs_{};  ///< By `Paint`. They end with the device.
    std::optional<Paint> paint_;
};

}  // namespace pemby
