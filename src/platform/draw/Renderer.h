// Draws the scenes with the graphics library.
#pragma once

#include <span>
#include <unordered_map>

#include "platform/draw/DirectGl.h"
#include "platform/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pemby {

class Renderer {
public:
    /// `device` must outlive it.
    explicit Renderer(SDL_Renderer* device) : device_(device), gl_(device) {}

    /// How a frame reaches the screen's own buffer.
    enum class Copy {
        Whole,    ///< To be swapped in.
        Changes,  ///< Into a buffer that keeps what it was given.
        None      ///< What shows the frame reads it with `ReadRegion`.
    };

    /// Draws what has changed, ready to be presented, and gives the regions of the screen that changed: none, and
    /// nothing is drawn, when the frame equals the last one.
    std::vector<Rect> Draw();
    void CopyToScreen(Copy copy) { copy_ = copy; }
    /// Has the next frame drawn whole even if it is the same, because what was shown is lost.
    void Invalidate() { drawn_.screen = {}; }
    /// The last frame drawn.
    Bitmap ReadPixels() const;
    /// Part of the last frame, blue first, into rows `rowBytes` apart.
    void ReadRegion(int x, int y, int width, int height, std::uint8_t* into, int rowBytes) const;

private:
    using Paint = DirectGl::Paint;
    using Shape = DrawList::Shape;

    struct Release {
        void operator()(SDL_Texture* texture) const;
    };
    using GpuTexture = std::unique_ptr<SDL_Texture, Release>;

    /// A texture as the graphics card has it.
    struct Resident {
        std::weak_ptr<Texture> source;
        std::vector<GpuTexture> levels;  ///< At full size, half size and so on; null where not yet needed.
        std::int64_t frameNumber = -1;
        std::pair<int, int> frameSize;
        bool failed = false;
        /// By level, for a picture in nine slices: whether all within its border is opaque.
        std::vector<bool> opaqueMiddle;
        size_t bytes = 0;
        std::int64_t lastShown = 0;  ///< By `draws_`.
    };

    void ReleaseTextures(bool resized);
    /// The whole pixels that the middle of a picture in nine slices fills with opaque ones, once it is known that it
    /// does.
    std::optional<Rect> CoverOf(const DrawList& list, const Shape& shape) const;
    void StartDecodingLargePictures();
    // These draw the part of `drawn_` that lies in `region`.
    void DrawRegion(const Rect& region);
    void DrawShape(const Shape& shape, const Rect& region);
    void DrawMasked(std::span<const Shape> shapes, const Rect& region);
    /// Makes `layer` the target, and fills `area` of it.
    void BeginLayer(GpuTexture& layer, const Rect& area, Color color = Palette::kClear);

    /// Null when the pixels cannot be had, which is logged once.
    SDL_Texture* TextureOf(const Shape& shape);
    void UploadLevels(Resident& resident, const Shape& shape, size_t level);
    void UploadFrame(Resident& resident, const Texture& texture);
    static GpuTexture Own(SDL_Texture* created);

    SDL_Renderer* device_;
    DirectGl gl_;
    Copy copy_ = Copy::Whole;
    std::int64_t draws_ = 0;
    LabelCache labels_;
    DrawList drawn_;
    std::unordered_map<const Texture*, Resident> residents_;

    // Layers as large as the screen.
    GpuTexture frame_;  ///< Keeps the last frame, which a window's own buffer does not.
    /// Only there while something is masked: all masks, and what they are to cut.
    GpuTexture maskLayer_;
    GpuTexture maskedLayer_;
};

}  // namespace pemby
