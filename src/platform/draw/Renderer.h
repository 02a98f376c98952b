// Draws the scenes with the graphics library.
#pragma once

#include <span>
#include <unordered_map>

#include "platform/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pemby {

class Renderer {
public:
    /// `device` must outlive it.
    explicit Renderer(SDL_Renderer* device) : device_(device) {}

    /// False, and nothing is drawn, when the frame equals the last one.
    bool Draw();
    /// Has the next frame drawn even if it is the same, because what was shown is lost.
    void Invalidate() { drawn_ = {}; }
    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;

private:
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
        bool failed = false;
    };

    void DrawShapes(const DrawList& list);
    void DrawShape(const DrawList& list, const Shape& shape);
    void DrawMasks(const DrawList& list);
    void DrawMasked(const DrawList& list, std::span<const Shape> shapes);
    void BeginLayer(GpuTexture& layer, const Rect& area);

    /// Null when the pixels cannot be had, which is logged once.
    SDL_Texture* TextureOf(const Shape& shape);
    void UploadLevels(Resident& resident, Texture& texture, size_t level);
    void UploadFrame(Resident& resident, const Texture& texture);
    GpuTexture Create(int width, int height, int access);

    SDL_Renderer* device_;
    LabelCache labels_;
    DrawList drawn_;
    std::unordered_map<const Texture*, Resident> residents_;
    /// As large as the screen, and only there while something is masked: all masks, and what they are to cut.
    GpuTexture maskLayer_;
    GpuTexture maskedLayer_;
};

}  // namespace pemby
