#include "platform/draw/DrawList.h"

#include <array>

#include "platform/draw/Camera.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Kinds.h"

namespace pemby {
namespace {

constexpr Rect kWholeTexture{{0, 1}, {1, 0}};
constexpr float kFaintestAlpha = 0.5f / 255;

/// A text is painted at its resting size or a whole number of these steps from it, so scaling it seldom repaints it.
constexpr float kTextStepsPerDoubling = 3;
constexpr float kMinEmPixels = 6;
constexpr float kMaxEmPixels = 512;
/// Smaller letters keep to the pixel grid, which makes them sharp; larger ones move smoothly instead.
constexpr float kSnappedEmPixels = 40;
/// A large text is painted in tiles of this many pixels each way, and only those that are seen.
constexpr float kTextTile = 1024;

/// A rectangle of a drawable, and the points of the texture at its `min` and `max` corners.
struct Patch {
    Rect rect;
    Rect uv = kWholeTexture;

    Vec2 UvAt(Vec2 point) const {
        // SDL refuses a whole shape for one coordinate that rounding has put outside the texture.
        const Vec2 from = point - rect.min;
        const Vec2 at = uv.min + uv.Size() * Vec2{from.x / rect.Size().x, from.y / rect.Size().y};
        return {std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)};
    }
};

/// All that lies on the side of a line to which `inward` points.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};
using Region = std::vector<HalfPlane>;

std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, const HalfPlane& plane) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from - plane.point, plane.inward);
        const float toDepth = Dot(to - plane.point, plane.inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// The convex regions that together are the filled part of an image.
std::vector<Region> FilledRegions(const Image& image, const Rect& bounds) {
    if (image.fillAmount >= 1) return {Region()};
    const Vec2 edge = bounds.min + bounds.Size() * image.fillAmount;
    if (image.fillMethod == FillMethod::Horizontal) return {Region{{edge, {-1, 0}}}};
    if (image.fillMethod == FillMethod::Vertical) return {Region{{edge, {0, -1}}}};

    const float angle = 2 * kPi * image.fillAmount;
    const HalfPlane right{bounds.Centre(), {1, 0}};
    const HalfPlane left{bounds.Centre(), {-1, 0}};
    const HalfPlane beforeHand{bounds.Centre(), {-std::cos(angle), std::sin(angle)}};
    if (image.fillAmount <= 0.5f) return {Region{right, beforeHand}};
    return {Region{right}, Region{left, beforeHand}};
}

/// `unit` is the size of a pixel of the border.
std::vector<Patch> NineSlices(const Sprite& sprite, const Rect& bounds, float unit) {
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    const Vec2 texel{1 / sprite.pixels.x, -1 / sprite.pixels.y};
    const Vec2 points[] = {bounds.min, bounds.min + low * unit, bounds.max - high * unit, bounds.max};
    const Vec2 uvs[] = {kWholeTexture.min, kWholeTexture.min + low * texel, kWholeTexture.max - high * texel,
                        kWholeTexture.max};
    const auto cell = [](const Vec2* grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) patches.push_back({cell(points, x, y), cell(uvs, x, y)});
    }
    return patches;
}

/// An ellipse in a texture's coordinates, from 0 to 1 each way.
struct Ellipse {
    Vec2 centre;
    Vec2 radii;

    bool operator==(const Ellipse&) const = default;
};

/// The pixels of `bitmap` outside the ellipse left out, with an edge of a pixel's width.
Bitmap CutTo(Bitmap bitmap, const Ellipse& ellipse) {
    const Vec2 size{float(bitmap.width), float(bitmap.height)};
    const float pixelRadius = std::min(ellipse.radii.x * size.x, ellipse.radii.y * size.y);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 uv{(float(x) + 0.5f) / size.x, (float(y) + 0.5f) / size.y};
            const Vec2 from = uv - ellipse.centre;
            const float reach = Vec2{from.x / ellipse.radii.x, from.y / ellipse.radii.y}.Length();
            const float kept = std::clamp(0.5f + (1 - reach) * pixelRadius, 0.0f, 1.0f);
            if (kept >= 1) continue;
            std::uint8_t* pixel = bitmap.At(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                pixel[channel] = std::uint8_t(std::lround(float(pixel[channel]) * kept));
            }
        }
    }
    return bitmap;
}

/// The texture cut to the ellipse. The same cut of the same texture is the same one for as long as it is drawn, so that
/// it is neither decoded nor drawn again.
std::shared_ptr<Texture> CutTexture(const std::shared_ptr<Texture>& source, const Ellipse& ellipse) {
    struct Cut {
        std::weak_ptr<Texture> source;
        Ellipse ellipse;
        std::weak_ptr<Texture> cut;
    };
    static std::vector<Cut> cuts;
    std::erase_if(cuts, [](const Cut& cut) { return cut.cut.expired(); });
    for (const Cut& cut : cuts) {
        if (cut.source.lock() == source && cut.ellipse == ellipse) return cut.cut.lock();
    }
    auto cut = std::make_shared<Texture>([source, ellipse] { return CutTo(source->Decode(), ellipse); }, false);
    cuts.push_back({source, ellipse, cut});
    return cut;
}

bool OnCanvas(const GameObject& object) {
    return object.placement || (object.Parent() && OnCanvas(*object.Parent()));
}

/// The size of a border pixel in the image's units. Corners that would overlap shrink, and keep their shape.
float BorderUnit(const Image& image, const Rect& bounds) {
    const Insets& border = image.sprite->border;
    const float wanted = image.borderScale * (OnCanvas(image.Object()) ? kCanvasUnit : 1) / image.sprite->pixelsPerUnit;
    return std::min({wanted, bounds.Size().x / std::max(border.left + border.right, 1.0f),
                     bounds.Size().y / std::max(border.top + border.bottom, 1.0f)});
}

float LargerScale(const Affine& matrix, Vec2 unit) {
    return std::max(matrix.xAxis.Length() * unit.x, matrix.yAxis.Length() * unit.y);
}

/// The pixels to the em at which to paint a text that is shown at `shown`.
float PaintedEmPixels(const Text& text, float shown) {
    constexpr float kDesignHeight = 720;
    constexpr float kStepTolerance = 0.05f;
    const float canvasScale = std::min(Screen::Size().y, Screen::Size().x / kDesignAspect) / kDesignHeight;
    const float resting = text.Fitted().em * canvasScale * (OnCanvas(text.Object()) ? 1 : kCanvasUnit);
    const float steps = std::ceil(std::log2(shown / resting) * kTextStepsPerDoubling - kStepTolerance);
    return std::clamp(resting * std::exp2(steps / kTextStepsPerDoubling), kMinEmPixels, kMaxEmPixels);
}

bool KeepsPixels(const Affine& matrix) {
    constexpr float kTolerance = 1e-3f;
    return Distance(matrix.xAxis, {1, 0}) < kTolerance && Distance(matrix.yAxis, {0, 1}) < kTolerance;
}

/// Whether nothing behind it can be seen anywhere on the screen.
bool HidesAll(const DrawList& list, const DrawList::Shape& shape) {
    constexpr size_t kRectangleVertices = 6;
    const bool opaque =
        shape.color.a >= 1 && shape.masking == MaskInteraction::None && (!shape.texture || shape.texture->Opaque());
    if (!opaque || shape.area != Rect{{}, list.screen} || shape.vertexCount != kRectangleVertices) return false;
    // Neither turned nor partly filled.
    const auto corners = list.VerticesOf(shape);
    const Vec2 from = corners[0].position;
    const Vec2 to = corners[2].position;
    return corners[1].position == Vec2{to.x, from.y} && corners[5].position == Vec2{from.x, to.y} &&
           Rect{from, from}.Union({to, to}).Intersection(shape.area) == shape.area;
}

class Builder {
public:
    Builder(DrawList& list, LabelCache& labels) : list_(list), labels_(labels) {}

    void Add(const Placed& placed) {
        const Drawable& drawable = *placed.drawable;
        matrix_ = toPixels_ * placed.toWorld;
        visible_ = {{}, list_.screen};
        if (placed.clip) visible_ = visible_.Intersection(toPixels_.Bounds(*placed.clip));
        common_ = {.color = drawable.color.WithAlpha(drawable.color.a * placed.opacity),
                   .masking = drawable.maskInteraction,
                   .clipped = placed.clip.has_value()};
        if (!std::isnormal(matrix_.Determinant()) || visible_.Empty()) return;

        if (const auto* mask = As<SpriteMask>(drawable)) {
            common_.color = Palette::kWhite;
            AddSprite(*mask, list_.masks);
        } else if (common_.color.a < kFaintestAlpha) {
            return;
        } else if (const auto* renderer = As<SpriteRenderer>(drawable)) {
            AddSprite(*renderer, list_.shapes);
        } else if (const auto* image = As<Image>(drawable)) {
            AddImage(*image);
        } else if (const auto* text = As<Text>(drawable)) {
            AddText(*text);
        }
    }

private:
    using Shape = DrawList::Shape;

    /// Nothing when `bounds` cannot be seen.
    std::optional<Shape> Begin(const Rect& bounds) const {
        const Rect area = matrix_.Bounds(bounds).Intersection(visible_);
        if (bounds.Empty() || area.Empty() || !std::isfinite(area.Size().Length())) return std::nullopt;
        Shape shape = common_;
        shape.area = area;
        shape.firstVertex = list_.vertices.size();
        return shape;
    }

    /// `unit` is the size of one of the sprite's pixels.
    void UseSprite(Shape& shape, const Sprite& sprite, Vec2 unit) const {
        shape.texture = sprite.texture;
        shape.frameNumber = sprite.texture->FrameNumber();
        // Linear filtering is smooth down to half size.
        const float halvings = std::min(-std::log2(LargerScale(matrix_, unit)), float(DrawList::kMaxHalvings));
        shape.halvings = halvings > 0 && !sprite.texture->Streamed() ? int(halvings) : 0;
    }

    /// Leaves out what lies outside the round clip of the drawable's object, if it has one.
    void CutRound(Shape& shape, const Drawable& drawable, const Patch& patch) const {
        const auto* clip = drawable.Object().Get<RoundClip>();
        if (!clip || !clip->Live() || !shape.texture || shape.texture->Streamed()) return;
        // Rounded to keep the same cut while the picture stays where it is.
        constexpr float kSteps = 1e4f;
        const auto step = [](Vec2 v) { return Vec2{std::round(v.x * kSteps), std::round(v.y * kSteps)} / kSteps; };
        const Rect& rect = patch.rect;
        const Vec2 scale{patch.uv.Size().x / rect.Size().x, patch.uv.Size().y / rect.Size().y};
        const Vec2 centre = patch.uv.min + (drawable.Object().Bounds().Centre() - rect.min) * scale;
        const Ellipse ellipse{step(centre), step(Vec2{std::abs(scale.x), std::abs(scale.y)} * clip->radius)};
        const auto inside = [&](Vec2 corner) {
            const Vec2 from = corner - ellipse.centre;
            return Vec2{from.x / ellipse.radii.x, from.y / ellipse.radii.y}.Length() <= 1;
        };
        if (ellipse.radii.x <= 0 || ellipse.radii.y <= 0 ||
            std::ranges::all_of(std::array{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}, inside)) {
            return;
        }
        shape.texture = CutTexture(shape.texture, ellipse);
    }

    void Emit(Shape& shape, const Patch& patch, const Region& region = {}) {
        const Rect& rect = patch.rect;
        if (rect.Empty()) return;
        polygon_ = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
        for (const HalfPlane& plane : region) polygon_ = Cut(polygon_, plane);
        for (size_t i = 2; i < polygon_.size(); ++i) {
            for (const Vec2 point : {polygon_[0], polygon_[i - 1], polygon_[i]}) {
                list_.vertices.push_back({matrix_.Point(point), patch.UvAt(point)});
            }
        }
        shape.vertexCount = list_.vertices.size() - shape.firstVertex;
    }

    static Vec2 PixelSize(const Sprite& sprite, const Rect& bounds) {
        return {bounds.Size().x / sprite.pixels.x, bounds.Size().y / sprite.pixels.y};
    }

    void AddSprite(const SpriteRenderer& renderer, std::vector<Shape>& into) {
        const Rect bounds = renderer.LocalBounds();
        auto shape = Begin(bounds);
        if (!shape || !renderer.sprite->texture) return;
        UseSprite(*shape, *renderer.sprite, PixelSize(*renderer.sprite, bounds));
        const Patch whole{bounds, renderer.flipX ? Rect{{1, 1}, {0, 0}} : kWholeTexture};
        if (&into == &list_.shapes) CutRound(*shape, renderer, whole);
        Emit(*shape, whole);
        into.push_back(std::move(*shape));
    }

    void AddImage(const Image& image) {
        const Sprite* sprite = image.sprite && image.sprite->texture ? image.sprite.get() : nullptr;
        const Rect bounds = image.PictureBounds();
        auto shape = Begin(bounds);
        if (!shape || image.fillAmount <= 0 || (!sprite && !image.solid)) return;

        std::vector<Patch> patches{{bounds}};
        if (sprite && sprite->border != Insets()) {
            const float unit = BorderUnit(image, bounds);
            patches = NineSlices(*sprite, bounds, unit);
            UseSprite(*shape, *sprite, {unit, unit});
            shape->border = sprite->border;
        } else if (sprite) {
            UseSprite(*shape, *sprite, PixelSize(*sprite, bounds));
            CutRound(*shape, image, patches.front());
        }
        for (const Region& region : FilledRegions(image, bounds)) {
            for (const Patch& patch : patches) Emit(*shape, patch, region);
        }
        if (shape->vertexCount > 0) list_.shapes.push_back(std::move(*shape));
    }

    void AddText(const Text& text) {
        if (text.text.empty()) return;
        const auto& [layout, em] = text.Fitted();
        if (!std::isnormal(em) || em < 0) return;
        Label label{.layout = layout, .emPixels = PaintedEmPixels(text, LargerScale(matrix_, {em, em}))};
        // A text of one colour is painted white and tinted, so that changing the colour does not repaint it.
        if (layout->Coloured() || text.style.outline > 0) {
            label.paint = {text.color.WithAlpha(1), text.style.outline, text.style.outlineColor};
            common_.color = Palette::kWhite.WithAlpha(common_.color.a);
        }

        const Rect bounds = text.LocalBounds();
        const float pixel = em / label.emPixels;
        matrix_ = matrix_ * Affine{{pixel, 0}, {0, -pixel}, {bounds.min.x, bounds.max.y}};
        if (label.emPixels < kSnappedEmPixels && KeepsPixels(matrix_)) {
            matrix_ = {.origin = {std::round(matrix_.origin.x), std::round(matrix_.origin.y)}};
        }
        AddTiles(std::move(label));
    }

    /// `matrix_` maps the label's pixels by now.
    void AddTiles(Label label) {
        const float margin = label.paint.outline * label.emPixels + 1;
        const Rect ink = label.layout->Ink();
        const Rect whole{
            {std::floor(ink.min.x * label.emPixels - margin), std::floor(ink.min.y * label.emPixels - margin)},
            {std::ceil(ink.max.x * label.emPixels + margin), std::ceil(ink.max.y * label.emPixels + margin)}};
        for (int row = 0; float(row) * kTextTile < whole.Size().y; ++row) {
            for (int column = 0; float(column) * kTextTile < whole.Size().x; ++column) {
                const Vec2 corner = whole.min + Vec2{float(column), float(row)} * kTextTile;
                const Rect tile = whole.Intersection({corner, corner + Vec2{kTextTile, kTextTile}});
                auto shape = Begin(tile);
                if (!shape) continue;
                // A pixel of each neighbour is painted too, or filtering would show the seams.
                label.area = {tile.min - Vec2{1, 1}, tile.max + Vec2{1, 1}};
                const Vec2 texel{1 / label.area.Size().x, 1 / label.area.Size().y};
                shape->texture = labels_.Get(label);
                shape->lettering = true;
                Emit(*shape, {tile, {texel, Vec2{1, 1} - texel}});
                list_.shapes.push_back(std::move(*shape));
            }
        }
    }

    DrawList& list_;
    LabelCache& labels_;
    const Affine toPixels_ = Affine{{1, 0}, {0, -1}, {0, Screen::Size().y}} * Screen::WorldToScreen();
    std::vector<Vec2> polygon_;

    // Of the drawable being added.
    Affine matrix_;
    Rect visible_;
    Shape common_;
};

}  // namespace

DrawList DrawList::OfScenes(LabelCache& labels) {
    const Camera* camera = Camera::Main();
    DrawList list{.screen = Screen::Size(), .background = camera ? camera->background : Palette::kInk};
    Builder builder(list, labels);
    for (const Placed& placed : DrawingOrder()) {
        if (placed.drawable) builder.Add(placed);
    }
    labels.EndFrame();
    const auto cover = std::find_if(list.shapes.rbegin(), list.shapes.rend(),
                                    [&](const Shape& shape) { return HidesAll(list, shape); });
    list.covered = cover != list.shapes.rend();
    if (list.covered) list.shapes.erase(list.shapes.begin(), cover.base() - 1);
    return list;
}

}  // namespace pemby
