/*
 * Redraws only what differs between two frames. Draw() builds a new list of shapes, compares it
 * with the one in drawn_, and paints each changed region into frame_, where the rest of the
 * picture stays from before. DrawRegion() walks the shapes in order and hands runs of masked ones
 * to DrawMasked(), which composes them in two further layers. DrawShape() gets its textures from
 * TextureOf(), which uploads them on first need into residents_; ReleaseTextures() empties that
 * map again, before any drawing. Colours are premultiplied by alpha from end to end, and the blend
 * modes rely on it.
 */
#include "platform/draw/Renderer.h"

#include <SDL_render.h>
#include <malloc.h>

#include "platform/core/Log.h"
#include "platform/draw/Damage.h"

namespace pemby {
namespace {

/// A picture that covers this much of the screen is worth a thread to decode it.
constexpr float kLargePicturePixels = 200 * 200;
/// Pictures that are not on the screen stay ready up to this much: a game's hidden props, but not a whole screen.
constexpr size_t kIdleBudgetBytes = size_t{6} << 20;

bool IsMasked(const DrawList::Shape& shape) {
    return shape.masking != MaskInteraction::None;
}

// The same two factors serve colour and alpha, which is right only because colours are
// premultiplied.
SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Gives source + destination * (1 - source alpha). The source is not multiplied by its alpha here,
// since Premultiplied() has done so already.
SDL_BlendMode Over() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Half-transparent red (1, 0, 0, 0.5) becomes {128, 0, 0, 128}. Passing 1 to `byte` gives the
// alpha itself, so no colour byte can exceed it.
SDL_Color Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [&](float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Whether all within the border of a picture in nine slices is opaque, and a pixel more all round, which filtering
/// reaches. `scale` is the size of `bitmap` against the picture's.
bool MiddleIsOpaque(const Bitmap& bitmap, const Insets& border, float scale) {
    // Rounded outwards, then one pixel more, but never beyond the bitmap. With borders of 10 on a
    // picture 100 wide, held at half size, the columns checked are 4 to 45: floor(5) - 1 up to,
    // not including, ceil(50 - 5) + 1.
    const int left = std::max(int(std::floor(border.left * scale)) - 1, 0);
    const int top = std::max(int(std::floor(border.top * scale)) - 1, 0);
    const int right = std::min(int(std::ceil(float(bitmap.width) - border.right * scale)) + 1, bitmap.width);
    const int bottom = std::min(int(std::ceil(float(bitmap.height) - border.bottom * scale)) + 1, bitmap.height);
    // Borders that leave no middle count as not opaque, so CoverOf() claims nothing for them.
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (bitmap.At(x, y)[3] != 255) return false;
        }
    }
    return true;
}

/// The pixels whose centres lie in `area`.
SDL_Rect PixelsOf(const Rect& area) {
    const auto whole = [](float value) { return int(std::lround(value)); };
    const int x = whole(area.min.x);
    const int y = whole(area.min.y);
    // Each edge is rounded by itself and the size is their difference, so two areas that share an
    // edge neither overlap nor leave a gap. From 10.4 to 20.6 gives x = 10 and a width of 11, the
    // pixels 10 to 20.
    return {x, y, whole(area.max.x) - x, whole(area.max.y) - y};
}

}  // namespace

void Renderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

std::vector<Rect> Renderer::Draw() {
    DrawList list = DrawList::OfScenes(labels_);
    // This needs the old list, so it comes before drawn_ is replaced. CoverOf() answers from what
    // is already uploaded: a picture that is new in this frame covers nothing yet.
    std::vector<Rect> damage =
        DamageBetween(drawn_, list, [this](const DrawList& in, const Shape& shape) { return CoverOf(in, shape); });
    // Invalidate() empties drawn_.screen, so it ends up here too and has the frame layer made
    // anew.
    const bool resized = list.screen != drawn_.screen;
    if (resized) frame_.reset();
    // BeginLayer() makes the layers again when they are next needed, at the size the screen then
    // has.
    if (resized || std::ranges::none_of(list.shapes, IsMasked)) {
        maskLayer_.reset();
        maskedLayer_.reset();
    }
    drawn_ = std::move(list);
    // Before anything is uploaded, so that two scenes are never in memory together and no stale address is met.
    ReleaseTextures(resized);
    // By now drawn_ and the textures' ages are up to date, and frame_ still holds the right
    // picture.
    if (damage.empty()) return {};

    // Ahead of the first region, since drawing one takes the pixels of its pictures on this
    // thread.
    StartDecodingLargePictures();
    for (const Rect& region : damage) DrawRegion(region);
    SDL_SetRenderTarget(device_, nullptr);
    gl_.Use(Paint::Picture);
    const Rect screen{{}, drawn_.screen};
    // Cuts each region to the screen in place and drops those that fall outside. On a screen of
    // 1280x720, a region from (1200, 700) to (1300, 740) ends at (1280, 720).
    std::erase_if(damage, [&](Rect& region) { return (region = region.Intersection(screen)).Empty(); });
    switch (copy_) {
        case Copy::Whole: SDL_RenderCopy(device_, frame_.get(), nullptr, nullptr); break;
        case Copy::Changes:
            // Without a graphics card, copying the whole frame costs far more than drawing a small change into it.
            SDL_RenderSetClipRect(device_, nullptr);
            // The frame's pixels replace what is there, rather than being blended with it.
            SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
            for (const Rect& region : damage) {
                const SDL_Rect pixels = PixelsOf(region);
                SDL_RenderCopy(device_, frame_.get(), &pixels, &pixels);
            }
            break;
        case Copy::None: break;
    }
    return damage;
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap = Bitmap::Transparent(int(drawn_.screen.x), int(drawn_.screen.y));
    const SDL_Rect all{0, 0, bitmap.width, bitmap.height};
    SDL_SetRenderTarget(device_, frame_.get());
    // SDL reads from the current render target, which is why frame_ is made the target first. The
    // window is the target again before a failure is thrown.
    const int result = SDL_RenderReadPixels(device_, &all, SDL_PIXELFORMAT_RGBA32, bitmap.At(0, 0), bitmap.width * 4);
    SDL_SetRenderTarget(device_, nullptr);
    if (result != 0) throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
    // Every fourth byte, from the fourth on, is an alpha. The screen has no transparency, so the
    // picture is made opaque whatever the layer holds there.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

// The parameters are those of PartPresent::Read, so this can fill a shared image directly;
// `rowBytes` is then the stride of that whole image, not of the region.
void Renderer::ReadRegion(int x, int y, int width, int height, std::uint8_t* into, int rowBytes) const {
    if (!gl_.Read(frame_.get(), {x, y, width, height}, into, rowBytes)) {
        throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
    }
}

std::optional<Rect> Renderer::CoverOf(const DrawList& list, const Shape& shape) const {
    constexpr size_t kCorners = 6;
    constexpr size_t kNineSlices = 9 * kCorners;
    // Only an untransformed claim of opaqueness counts: nine slices of two triangles each make 54
    // vertices, a colour with alpha below 1 lets through what lies beneath, and a mask may cut the
    // shape.
    if (shape.border == Insets() || shape.vertexCount != kNineSlices || shape.color.a < 1 || IsMasked(shape)) {
        return std::nullopt;
    }
    const auto found = residents_.find(shape.texture.get());
    // The map is keyed by address, and a new texture may have been given the address of one that
    // is gone. Comparing with the locked source tells them apart.
    if (found == residents_.end() || found->second.source.lock() != shape.texture) return std::nullopt;
    const std::vector<bool>& opaque = found->second.opaqueMiddle;
    // A level that has not been uploaded has not been examined either, so it claims nothing.
    if (size_t(shape.halvings) >= opaque.size() || !opaque[size_t(shape.halvings)]) return std::nullopt;
    // The middle slice, as two triangles of an upright rectangle.
    const auto corners = list.VerticesOf(shape).subspan(4 * kCorners, kCorners);
    const Vec2 from = corners[0].position;
    const Vec2 to = corners[2].position;
    // Corners 0 and 2 are opposite each other; 1 and 5 must be the other two of an upright
    // rectangle. A rotated picture fails this, while a mirrored one passes and is put in order by
    // the union below.
    if (corners[1].position != Vec2{to.x, from.y} || corners[5].position != Vec2{from.x, to.y}) return std::nullopt;
    // The pixels whose centres lie inside, less one all round.
    const auto inward = [](float edge, float step) { return std::ceil(edge - 0.5f) + step; };
    // From 10.2 to 20.6, the edges become ceil(9.7) + 1 = 11 and ceil(20.1) - 1 = 20, so the
    // pixels 11 to 19 are claimed.
    const Rect middle = Rect{from, from}.Union({to, to});
    const Rect inside =
        Rect{{inward(middle.min.x, 1), inward(middle.min.y, 1)}, {inward(middle.max.x, -1), inward(middle.max.y, -1)}}
            .Intersection(shape.area);
    // The shape's area may have cut the rectangle at a fraction of a pixel, so it is rounded
    // inwards once more.
    const Rect whole{{std::ceil(inside.min.x), std::ceil(inside.min.y)},
                     {std::floor(inside.max.x), std::floor(inside.max.y)}};
    return whole.Empty() ? std::nullopt : std::optional(whole);
}

void Renderer::ReleaseTextures(bool resized) {
    // Whatever the new list shows, masks included, is stamped with this number. Any lower stamp
    // therefore means that the texture is idle.
    ++draws_;
    for (const auto* shapes : {&drawn_.shapes, &drawn_.masks}) {
        for (const Shape& shape : *shapes) {
            const auto found = residents_.find(shape.texture.get());
            if (found != residents_.end()) found->second.lastShown = draws_;
        }
    }
    size_t released = 0;
    size_t idle = 0;
    std::erase_if(residents_, [&](const auto& entry) {
        const Resident& resident = entry.second;
        const std::shared_ptr<Texture> source = resident.source.lock();
        // A backdrop is decoded for the size of the screen.
        const bool stale = !source || (resized && source->Opaque());
        if (stale) released += resident.bytes;
        if (!stale && resident.lastShown != draws_) idle += resident.bytes;
        return stale;
    });
    // Shown textures carry the highest stamp, so while `idle` is above zero the oldest entry is an
    // idle one. With stamps 4, 7 and 9 in draw 9, the one with 4 goes first.
    while (idle > kIdleBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(residents_, {}, [](const auto& entry) { return entry.second.lastShown; });
        idle -= oldest->second.bytes;
        released += oldest->second.bytes;
        residents_.erase(oldest);
    }
    // That much goes only with a screen, whose smaller blocks the C library would otherwise keep too.
    if (released > kIdleBudgetBytes) malloc_trim(0);
}

/// Side by side, so that a new scene waits only for its largest picture. This thread does the backdrop meanwhile.
void Renderer::StartDecodingLargePictures() {
    for (const Shape& shape : drawn_.shapes) {
        // By area, not by side: 250x160 is just large enough, 199x200 is not.
        const bool large = shape.area.Size().x * shape.area.Size().y >= kLargePicturePixels;
        if (!large || !shape.texture || shape.lettering || shape.texture->Opaque()) continue;
        // An entry that failed counts as present too, so its decoding is not started again.
        if (!residents_.contains(shape.texture.get())) shape.texture->StartDecoding();
    }
}

void Renderer::DrawRegion(const Rect& region) {
    const std::vector<Shape>& shapes = drawn_.shapes;
    // The masks are drawn afresh for each region, and only if a masked shape touches it. They come
    // first because frame_ must be the target from then on.
    if (std::ranges::any_of(shapes, [&](const Shape& s) { return IsMasked(s) && s.area.Overlaps(region); })) {
        BeginLayer(maskLayer_, region);
        for (const Shape& mask : drawn_.masks) DrawShape(mask, region);
    }
    // When the shapes cover the screen, the empty area makes BeginLayer() choose the target
    // without filling it.
    BeginLayer(frame_, drawn_.covered ? Rect() : region, drawn_.background.WithAlpha(1));
    // Splits the shapes into runs of equal masking without changing their order. None, none,
    // inside, inside, none makes three runs, of which the middle one is composed as a whole.
    for (auto first = shapes.begin(); first != shapes.end();) {
        const auto last =
            std::find_if(first, shapes.end(), [&](const Shape& s) { return s.masking != first->masking; });
        if (IsMasked(*first)) {
            DrawMasked({first, last}, region);
        } else {
            std::for_each(first, last, [&](const Shape& shape) { DrawShape(shape, region); });
        }
        first = last;
    }
}

void Renderer::DrawShape(const Shape& shape, const Rect& region) {
    const SDL_Rect clip = PixelsOf(shape.clipped ? shape.area.Intersection(region) : region);
    // Tested before TextureOf(), so that a shape outside the region does not cause an upload.
    if (!shape.area.Overlaps(region) || SDL_RectEmpty(&clip)) return;
    SDL_Texture* texture = shape.texture ? TextureOf(shape) : nullptr;
    // Without this, a picture that failed to load would be drawn as a plain area of its colour.
    if (shape.texture && !texture) return;

    const SDL_Color color = Premultiplied(shape.color);
    // Judged by the rounded byte, so an alpha of 0.999 already counts as opaque. Such a shape
    // overwrites what is beneath instead of blending with it.
    const bool opaque = color.a == 255 && (!texture || shape.texture->Opaque());
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : Over();
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(device_, blend);
    }
    const bool tinted = std::min({color.r, color.g, color.b, color.a}) < 255;
    const Paint picture = tinted ? Paint::TintedPicture : Paint::Picture;
    gl_.Use(texture ? picture : Paint::Colour);
    SDL_RenderSetClipRect(device_, &clip);
    // Positions and texture coordinates lie interleaved in one array, hence the stride of a whole
    // vertex. The colour's stride of 0 gives all vertices the same one. The shape must have at
    // least one vertex.
    const DrawList::Vertex& first = drawn_.VerticesOf(shape).front();
    SDL_RenderGeometryRaw(device_, texture, &first.position.x, sizeof first, &color, 0, &first.uv.x, sizeof first,
                          int(shape.vertexCount), nullptr, 0, 0);
}

void Renderer::DrawMasked(std::span<const Shape> shapes, const Rect& region) {
    // The part of the region that these shapes touch; nothing beyond it is cleared or copied.
    std::optional<Rect> area;
    for (const Shape& shape : shapes) {
        const Rect part = shape.area.Intersection(region);
        if (!part.Empty()) area = part.Union(area.value_or(part));
    }
    if (!area) return;
    const SDL_Rect pixels = PixelsOf(*area);
    const auto copy = [&](const GpuTexture& layer, SDL_BlendMode blend) {
        gl_.Use(Paint::Picture);
        SDL_RenderSetClipRect(device_, nullptr);
        SDL_SetTextureBlendMode(layer.get(), blend);
        SDL_RenderCopy(device_, layer.get(), &pixels, &pixels);
    };

    BeginLayer(maskedLayer_, *area);
    for (const Shape& shape : shapes) DrawShape(shape, region);
    // All shapes of a run have the same masking, so the first speaks for them.
    const bool inside = shapes.front().masking == MaskInteraction::VisibleInsideMask;
    // Adds nothing of the mask itself, but multiplies the shapes by its alpha, or by 1 minus that.
    // Under a mask alpha of 255, a byte of 200 stays 200 inside and becomes 0 outside.
    copy(maskLayer_,
         Blend(SDL_BLENDFACTOR_ZERO, inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    // The frame stays the target afterwards, as the next run in DrawRegion() expects.
    SDL_SetRenderTarget(device_, frame_.get());
    copy(maskedLayer_, Over());
}

void Renderer::BeginLayer(GpuTexture& layer, const Rect& area, Color color) {
    if (!layer) layer = Own(gl_.CreateLayer(int(drawn_.screen.x), int(drawn_.screen.y)));
    SDL_SetRenderTarget(device_, layer.get());
    if (area.Empty()) return;
    SDL_RenderSetClipRect(device_, nullptr);
    // Without blending, the fill replaces the alpha too; a transparent one would otherwise leave
    // the old content in place.
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_NONE);
    const SDL_Color fill = Premultiplied(color);
    SDL_SetRenderDrawColor(device_, fill.r, fill.g, fill.b, fill.a);
    const SDL_Rect pixels = PixelsOf(area);
    gl_.Use(Paint::Colour);
    SDL_RenderFillRect(device_, &pixels);
}

SDL_Texture* Renderer::TextureOf(const Shape& shape) {
    // Creates the entry if there is none. It stays even when the upload fails, and `failed` then
    // keeps later frames from trying and logging again.
    Resident& resident = residents_[shape.texture.get()];
    if (resident.failed) return nullptr;
    const auto level = size_t(shape.halvings);
    if (resident.levels.size() <= level) {
        resident.source = shape.texture;
        resident.lastShown = draws_;
        resident.levels.resize(level + 1);
    }
    try {
        if (shape.texture->Streamed()) {
            UploadFrame(resident, *shape.texture);
        } else if (!resident.levels[level]) {
            UploadLevels(resident, shape, level);
        }
    } catch (const std::exception& error) {
        // One picture that cannot be read costs only itself, not the frame. The levels were sized
        // before the attempt, so the return below finds a null there.
        Log::Error("{}", error.what());
        resident.failed = true;
    }
    return resident.levels[level].get();
}

/// Most pictures are only ever needed at full size. One that is needed smaller may be growing or shrinking, so it gets
/// all its levels from one decoding.
void Renderer::UploadLevels(Resident& resident, const Shape& shape, size_t level) {
    if (level > 0) resident.levels.resize(DrawList::kMaxHalvings + 1);
    Bitmap bitmap = shape.texture->TakePixels();
    const float fullWidth = float(bitmap.width);
    for (size_t i = 0; i <= (level > 0 ? DrawList::kMaxHalvings : 0); ++i) {
        // Each level is made from the one before, 800 to 400 to 200 wide, so the halving must
        // happen even where the level itself is already there.
        if (i > 0) bitmap = bitmap.Halved();
        if (resident.levels[i]) continue;
        if (shape.border != Insets()) {
            resident.opaqueMiddle.resize(resident.levels.size());
            resident.opaqueMiddle[i] = MiddleIsOpaque(bitmap, shape.border, float(bitmap.width) / fullWidth);
        }
        resident.levels[i] = Own(gl_.CreatePicture(bitmap.width, bitmap.height));
        gl_.Fill(resident.levels[i].get(), bitmap);
        // Counted for the idle budget in ReleaseTextures(): four bytes a pixel, so 40,000 for a
        // picture of 100x100.
        resident.bytes += bitmap.pixels.size();
    }
}

void Renderer::UploadFrame(Resident& resident, const Texture& texture) {
    // Stores the new number and compares the old one, so a frame that several regions or shapes
    // show is uploaded once.
    if (std::exchange(resident.frameNumber, texture.FrameNumber()) == texture.FrameNumber()) return;
    const Bitmap& frame = texture.Frame();
    GpuTexture& target = resident.levels.front();
    const std::pair size{frame.width, frame.height};
    // The texture is made anew only when the size changes; otherwise the next frame is written
    // into the same one.
    if (std::exchange(resident.frameSize, size) != size) target = Own(gl_.CreatePicture(frame.width, frame.height));
    gl_.Fill(target.get(), frame);
}

Renderer::GpuTexture Renderer::Own(SDL_Texture* created) {
    // During an upload TextureOf() catches this and leaves the picture out. For a layer it passes
    // out of Draw().
    if (!created) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    return GpuTexture(created);
}

}  // namespace pemby
