#include "platform/draw/Renderer.h"

#include <SDL_render.h>

#include "platform/core/Log.h"

namespace pemby {
namespace {

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Over() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Color Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [&](float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// The pixels whose centres lie in `area`.
SDL_Rect PixelsOf(const Rect& area) {
    const auto whole = [](float value) { return int(std::lround(value)); };
    const int x = whole(area.min.x);
    const int y = whole(area.min.y);
    return {x, y, whole(area.max.x) - x, whole(area.max.y) - y};
}

}  // namespace

void Renderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

bool Renderer::Draw() {
    DrawList list = DrawList::OfScenes(labels_);
    const bool changed = list != drawn_;
    const bool masked =
        std::ranges::any_of(list.shapes, [](const Shape& s) { return s.masking != MaskInteraction::None; });
    if (!masked || list.screen != drawn_.screen) {
        maskLayer_.reset();
        maskedLayer_.reset();
    }
    drawn_ = std::move(list);
    // Before anything is uploaded, so that two scenes are never in memory together and no stale address is met.
    std::erase_if(residents_, [](const auto& entry) { return entry.second.source.expired(); });
    if (!changed) return false;

    if (masked) DrawMasks(drawn_);
    DrawShapes(drawn_);
    return true;
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap = Bitmap::Transparent(int(drawn_.screen.x), int(drawn_.screen.y));
    const SDL_Rect all{0, 0, bitmap.width, bitmap.height};
    if (SDL_RenderReadPixels(device_, &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
    }
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Renderer::DrawShapes(const DrawList& list) {
    const SDL_Color background = Premultiplied(list.background.WithAlpha(1));
    SDL_SetRenderDrawColor(device_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(device_);
    for (auto first = list.shapes.begin(); first != list.shapes.end();) {
        const auto last =
            std::find_if(first, list.shapes.end(), [&](const Shape& s) { return s.masking != first->masking; });
        if (first->masking == MaskInteraction::None) {
            std::for_each(first, last, [&](const Shape& shape) { DrawShape(list, shape); });
        } else {
            DrawMasked(list, {first, last});
        }
        first = last;
    }
}

void Renderer::DrawShape(const DrawList& list, const Shape& shape) {
    SDL_Texture* texture = shape.texture ? TextureOf(shape) : nullptr;
    const SDL_Rect clip = PixelsOf(shape.area);
    if ((shape.texture && !texture) || SDL_RectEmpty(&clip)) return;

    const SDL_Color color = Premultiplied(shape.color);
    const bool opaque = color.a == 255 && (!texture || shape.texture->Opaque());
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : Over();
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(device_, blend);
    }
    if (shape.clipped) SDL_RenderSetClipRect(device_, &clip);
    const DrawList::Vertex& first = list.vertices[shape.firstVertex];
    SDL_RenderGeometryRaw(device_, texture, &first.position.x, sizeof first, &color, 0, &first.uv.x, sizeof first,
                          int(shape.vertexCount), nullptr, 0, 0);
    if (shape.clipped) SDL_RenderSetClipRect(device_, nullptr);
}

void Renderer::DrawMasks(const DrawList& list) {
    BeginLayer(maskLayer_, {{}, list.screen});
    for (const Shape& mask : list.masks) DrawShape(list, mask);
    SDL_SetRenderTarget(device_, nullptr);
}

void Renderer::DrawMasked(const DrawList& list, std::span<const Shape> shapes) {
    Rect area = shapes.front().area;
    for (const Shape& shape : shapes) area = area.Union(shape.area);
    const SDL_Rect pixels = PixelsOf(area);
    const bool inside = shapes.front().masking == MaskInteraction::VisibleInsideMask;

    BeginLayer(maskedLayer_, area);
    for (const Shape& shape : shapes) DrawShape(list, shape);
    const SDL_BlendFactor kept = inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_SetTextureBlendMode(maskLayer_.get(), Blend(SDL_BLENDFACTOR_ZERO, kept));
    SDL_RenderCopy(device_, maskLayer_.get(), &pixels, &pixels);

    SDL_SetRenderTarget(device_, nullptr);
    SDL_SetTextureBlendMode(maskedLayer_.get(), Over());
    SDL_RenderCopy(device_, maskedLayer_.get(), &pixels, &pixels);
}

void Renderer::BeginLayer(GpuTexture& layer, const Rect& area) {
    if (!layer) layer = Create(int(drawn_.screen.x), int(drawn_.screen.y), SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(device_, layer.get());
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device_, 0, 0, 0, 0);
    const SDL_Rect pixels = PixelsOf(area);
    SDL_RenderFillRect(device_, &pixels);
}

SDL_Texture* Renderer::TextureOf(const Shape& shape) {
    Resident& resident = residents_[shape.texture.get()];
    if (resident.failed) return nullptr;
    const auto level = size_t(shape.halvings);
    if (resident.levels.size() <= level) {
        resident.source = shape.texture;
        resident.levels.resize(level + 1);
    }
    try {
        if (shape.texture->Streamed()) {
            UploadFrame(resident, *shape.texture);
        } else if (!resident.levels[level]) {
            UploadLevels(resident, *shape.texture, level);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        resident.failed = true;
    }
    return resident.levels[level].get();
}

/// Most pictures are only ever needed at full size. One that is needed smaller may be growing or shrinking, so it gets
/// all its levels from one decoding.
void Renderer::UploadLevels(Resident& resident, Texture& texture, size_t level) {
    if (level > 0) resident.levels.resize(DrawList::kMaxHalvings + 1);
    Bitmap bitmap = texture.TakePixels();
    for (size_t i = 0; i <= (level > 0 ? DrawList::kMaxHalvings : 0); ++i) {
        if (i > 0) bitmap = bitmap.Halved();
        if (resident.levels[i]) continue;
        resident.levels[i] = Create(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(resident.levels[i].get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    }
}

void Renderer::UploadFrame(Resident& resident, const Texture& texture) {
    if (std::exchange(resident.frameNumber, texture.FrameNumber()) == texture.FrameNumber()) return;
    const Bitmap& frame = texture.Frame();
    GpuTexture& target = resident.levels.front();
    int width = 0;
    int height = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
    if (width != frame.width || height != frame.height) {
        target = Create(frame.width, frame.height, SDL_TEXTUREACCESS_STATIC);
    }
    SDL_UpdateTexture(target.get(), nullptr, frame.pixels.data(), frame.width * 4);
}

Renderer::GpuTexture Renderer::Create(int width, int height, int access) {
    GpuTexture texture(SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) throw std::runtime_error(fmt::format("no texture of {}x{}: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace pemby
