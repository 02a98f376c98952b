// The headless app's eyes: what can be seen, worked out from bounds without drawing anything.
#include <ranges>

#include "platform/draw/Camera.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/TextLayout.h"
#include "platform/scene/Kinds.h"
#include "support/Headless.h"

namespace pemby {
namespace {

// Compared with the drawable's own alpha times the opacity it is placed with. Exactly this much
// still counts as visible.
constexpr float kFaintestAlpha = 0.25f;
/// Pixels by which something may stick out from behind a cover and still count as hidden.
constexpr float kCoverTolerance = 0.5f;

/// What a drawable shows.
struct Content {
    Rect bounds;  ///< Empty when it shows nothing.
    // With neither a sprite nor a text, bounds that are not empty mean a plain solid area, which
    // can cover things but is never reported as seen.
    const Sprite* sprite = nullptr;
    const Text* text = nullptr;
    bool opaque = false;
};

bool IsOpaque(const Sprite* sprite) {
    return sprite && sprite->texture && sprite->texture->Opaque();
}

Content ContentOf(const Drawable& drawable) {
    if (const auto* renderer = As<SpriteRenderer>(drawable)) {
        // A mask shapes what others show and is not a picture itself.
        if (Is<SpriteMask>(drawable)) return {};
        const Sprite* sprite = renderer->sprite.get();
        return {.bounds = renderer->LocalBounds(), .sprite = sprite, .opaque = IsOpaque(sprite)};
    }
    if (const auto* image = As<Image>(drawable)) {
        const Sprite* sprite = image->sprite.get();
        if (image->fillAmount <= 0 || (!sprite && !image->solid)) return {};
        // A partly filled image leaves some of its bounds open, so it must not count as a cover.
        const bool opaque = image->fillAmount >= 1 && (!sprite || IsOpaque(sprite));
        return {.bounds = image->PictureBounds(), .sprite = sprite, .opaque = opaque};
    }
    const auto* text = As<Text>(drawable);
    return text && !text->text.empty() ? Content{.bounds = text->LocalBounds(), .text = text} : Content{};
}

// One cover has to hide the area by itself; two that do so only together are not enough. An area
// from 10 to 20 is shrunk to 10.5 to 19.5, so a cover from 10.4 to 19.6 hides it.
bool Hides(const std::vector<Rect>& covers, const Rect& area) {
    return std::ranges::any_of(covers, [&](const Rect& cover) {
        const Vec2 slack{kCoverTolerance, kCoverTolerance};
        return cover.Contains(area.min + slack) && cover.Contains(area.max - slack);
    });
}

/// Looks at drawables from the front to the back.
class Eye {
public:
    explicit Eye(const std::vector<Placed>& all) : all_(all) {}

    // Must be called from front to back, since `covers_` holds only what earlier calls added. The
    // area is cut to the screen, the clipping and the masks before it is compared with the covers,
    // because only the part left over could be seen.
    std::optional<Seen> See(const Placed& placed) {
        const Drawable& drawable = *placed.drawable;
        const Color color = drawable.color.WithAlpha(drawable.color.a * placed.opacity);
        if (color.a < kFaintestAlpha) return std::nullopt;
        const Content content = ContentOf(drawable);
        // A determinant of 0 means that it is squashed to a line or a point.
        const Affine matrix = toScreen_ * placed.toWorld;
        if (content.bounds.Empty() || matrix.Determinant() == 0) return std::nullopt;

        Rect area = matrix.Bounds(content.bounds).Intersection({{}, Screen::Size()});
        if (placed.clip) area = area.Intersection(toScreen_.Bounds(*placed.clip));
        area = Masked(area, drawable.maskInteraction);
        if (area.Empty() || Hides(covers_, area)) return std::nullopt;

        // The bounds of a turned picture are larger than the picture: a square of 10 at 45 degrees
        // has bounds of about 14, with open corners. So only an unturned one may cover what lies
        // behind.
        const bool upright = matrix.xAxis.y == 0 && matrix.yAxis.x == 0;
        const bool whole = color.a >= 1 && drawable.maskInteraction == MaskInteraction::None;
        // Added after the test against the covers, or it would hide itself. This comes before the
        // return below, so that a solid image without a sprite covers too.
        if (content.opaque && upright && whole) covers_.push_back(area);
        if (!content.sprite && !content.text) return std::nullopt;
        return Seen{
            .picture = content.sprite ? content.sprite->name : "",
            .text = content.text ? content.text->Fitted().layout->Plain() : "",
            .markup = content.text ? content.text->text : "",
            .area = area,
            .color = color,
            .rotation = drawable.Object().WorldRotation(),
            .object = drawable.Object(),
            .builtIn = content.sprite && content.sprite->builtIn,
        };
    }

private:
    Rect Masked(const Rect& area, MaskInteraction interaction) {
        if (interaction == MaskInteraction::None) return area;
        // Hidden only when a single mask contains the whole area. If a mask takes away just a
        // part, the area is returned uncut.
        if (interaction == MaskInteraction::VisibleOutsideMask) return Hides(Masks(), area) ? Rect() : area;
        // The first mask that overlaps decides, even if others overlap as well.
        const auto mask = std::ranges::find_if(Masks(), [&](const Rect& one) { return one.Overlaps(area); });
        return mask == Masks().end() ? Rect() : area.Intersection(*mask);
    }

    const std::vector<Rect>& Masks() {
        // Worked out on first use and then kept, as an `Eye` serves for one look, during which
        // nothing moves.
        if (masks_) return *masks_;
        masks_.emplace();
        for (const Placed& placed : all_) {
            // The cast also gives null for an entry without a drawable, which `all_` may contain.
            if (const auto* mask = dynamic_cast<const SpriteMask*>(placed.drawable)) {
                masks_->push_back((toScreen_ * placed.toWorld).Bounds(mask->LocalBounds()));
            }
        }
        return *masks_;
    }

    // Only a reference, so the list must outlive the `Eye`.
    const std::vector<Placed>& all_;
    const Affine toScreen_ = Screen::WorldToScreen();
    std::vector<Rect> covers_;
    std::optional<std::vector<Rect>> masks_;
};

std::optional<Seen> FrontOne(const std::vector<Seen>& all, std::string Seen::*field, std::string_view wanted) {
    // Searched from the end, because `Look` puts the front one last. The whole text or name must
    // be equal, not just a part.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Seen& seen) { return seen.*field == wanted; });
    return found == all.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<Seen> Headless::Look() const {
    const std::vector<Placed> all = DrawingOrder();
    Eye eye(all);
    std::vector<Seen> visible;
    visible.reserve(all.size());
    // Walked from the front so that covers are known before what they hide; the result is turned
    // round again below.
    for (const Placed& placed : all | std::views::reverse) {
        if (!placed.drawable) continue;
        if (auto seen = eye.See(placed)) visible.push_back(std::move(*seen));
    }
    std::ranges::reverse(visible);
    return visible;
}

std::optional<Seen> Headless::FindPicture(std::string_view name) const {
    return FrontOne(Look(), &Seen::picture, name);
}

std::optional<Seen> Headless::FindText(std::string_view text) const {
    return FrontOne(Look(), &Seen::text, text);
}

}  // namespace pemby
