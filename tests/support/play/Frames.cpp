#include "support/play/Frames.h"

#include <fmt/ranges.h>

#include "kit/rounds/TopBarManager.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Kinds.h"

namespace pemby {
namespace {

/// Fainter than this, nothing is drawn.
constexpr float kFaintestAlpha = 0.5f / 255;
/// Pixels by which a picture may pass an edge: the press of a button grows it a little.
constexpr float kSlack = 2;
constexpr int kFramesBetweenLooks = 4;

/// The picture of a level pack that it shows, where in its object's space, and whether it is fitted into a box of
/// its own; null for anything else.
const Sprite* PackPicture(const Drawable& drawable, Rect& bounds, bool& fitted) {
    const Sprite* sprite = nullptr;
    if (Is<SpriteMask>(drawable)) return nullptr;
    if (const auto* renderer = As<SpriteRenderer>(drawable)) {
        sprite = renderer->sprite.get();
        bounds = renderer->LocalBounds();
        fitted = renderer->fit.x > 0 && renderer->fit.y > 0;
    } else if (const auto* image = As<Image>(drawable); image && image->fillAmount > 0) {
        sprite = image->sprite.get();
        bounds = image->PictureBounds();
        fitted = true;
    }
    return sprite && sprite->texture && !sprite->builtIn ? sprite : nullptr;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Below(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string Format(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The screen's rectangles of the clips that hold what `object` draws, each with its object, nearest first.
std::vector<std::pair<const GameObject*, Rect>> ClipsAround(const GameObject& object, const Affine& toScreen) {
    std::vector<std::pair<const GameObject*, Rect>> clips;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        const auto* clip = at->Get<Clip>();
        if (clip && clip->Live()) clips.emplace_back(at, (toScreen * at->WorldMatrix()).Bounds(at->Bounds()));
        // What sorts among the top things is clear of the clips above it.
        if (const auto* group = at->Get<SortingGroup>(); group && group->overrideSorting) break;
    }
    return clips;
}

}  // namespace

std::string PicturesOutOfPlace() {
    const Affine toScreen = Screen::WorldToScreen();
    const Rect screen{{}, Screen::Size()};
    const std::vector<Placed> all = DrawingOrder();
    const auto drawnArea = [&](const Placed& placed, const Rect& bounds) {
        Rect area = (toScreen * placed.toWorld).Bounds(bounds).Intersection(screen);
        if (placed.clip) area = area.Intersection(toScreen.Bounds(*placed.clip));
        return area;
    };
    const auto seen = [](const Placed& placed) { return placed.drawable->color.a * placed.opacity >= kFaintestAlpha; };

    std::vector<Rect> bar;
    const GameObject* barObject = TopBarManager::instance ? &TopBarManager::instance->Object() : nullptr;
    for (const Placed& placed : all) {
        if (!barObject || !placed.drawable || !seen(placed) || !Below(placed.drawable->Object(), *barObject)) continue;
        // Its tray and its buttons; a candy that flies to the tray is drawn by a rig, and passes over the game.
        if (const auto* image = As<Image>(*placed.drawable)) {
            const Rect area = drawnArea(placed, image->PictureBounds());
            if (!area.Empty()) bar.push_back(area);
        }
    }

    std::vector<std::string> faults;
    for (const Placed& placed : all) {
        Rect bounds;
        bool fitted = false;
        const Sprite* picture = placed.drawable ? PackPicture(*placed.drawable, bounds, fitted) : nullptr;
        if (!picture || !seen(placed) || bounds.Empty()) continue;
        const Rect drawn = drawnArea(placed, bounds);
        if (drawn.Empty()) continue;
        const GameObject& object = placed.drawable->Object();
        const auto clips = ClipsAround(object, toScreen);
        for (const auto& [holder, area] : clips) {
            if (Inside(drawn, area)) continue;
            faults.push_back(fmt::format("{} of {} is drawn at {}, past the clip of {} at {}", picture->name,
                                         PathOf(object), Format(drawn), PathOf(*holder), Format(area)));
        }
        // One that is fitted into a box of its own is as large whatever its shape, and may pass under the bar as the
        // game's own pictures do; one that is drawn at the size of its pixels must keep off it.
        if (!clips.empty() || fitted) continue;
        for (const Rect& part : bar) {
            const Rect over = drawn.Intersection(part);
            if (over.Empty() || over.Size().x <= kSlack || over.Size().y <= kSlack) continue;
            faults.push_back(fmt::format("{} of {} is drawn at {}, over the top bar at {}", picture->name,
                                         PathOf(object), Format(drawn), Format(part)));
            break;
        }
    }
    return fmt::format("{}", fmt::join(faults, "\n"));
}

void FrameWatch::Watch(Engine& engine) {
    engine.Step();
    if (++frames_ % kFramesBetweenLooks != 0) return;
    if (std::string faults = PicturesOutOfPlace(); !faults.empty()) throw std::runtime_error(faults);
}

}  // namespace pemby
