/*
 * Finds the game's camera, fits objects to the screen, fades drawables and parses colours. Every
 * fade goes through `FadeTo`, which kills the target's running tweens first, so that two never
 * pull at the same alpha.
 */
#include <charconv>

#include "kit/GameHistoryManager.h"
#include "kit/Utils.h"
#include "platform/core/Strings.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace pemby::Utils {
namespace {

Tween FadeTo(Drawable& target, float alpha, float duration) {
    Tweens::Kill(target);
    return Tweens::Fade(target, alpha, duration);
}

void Flash(Drawable& target, float from, float to, float duration) {
    target.Object().SetActive(true);
    target.color.a = from;
    // The way back starts when the first leg completes, so a `duration` of 0.5 makes a flash of
    // one second.
    FadeTo(target, to, duration).OnComplete(target.Bind([&target, from, duration] { FadeTo(target, from, duration); }));
}

}  // namespace

Camera& getMainCamera() {
    if (!GameHistoryManager::instance || !GameHistoryManager::instance->isLesson) return *Ref<Camera>(Camera::Main());
    const std::vector<GameObject*> tagged = Scenes::FindWithTag("MainCamera");
    // With two tagged cameras the second is taken as the game's, so this relies on the order of
    // the search. With none, `at` throws.
    return *Ref<Camera>(tagged.at(tagged.size() > 1 ? 1 : 0)->Get<Camera>());
}

void FullscreenSprite(SpriteRenderer& spriteRenderer) {
    const Vec2 view = Screen::View().Size();
    const Vec2 size = spriteRenderer.WorldBounds().Size();
    // A sprite without extent would cause a division by zero below.
    if (size.x <= 0 || size.y <= 0) return;
    GameObject& object = spriteRenderer.Object();
    object.SetPosition({});
    // The larger ratio covers the view: a 4 by 3 sprite in a 16 by 9 view has ratios 4 and 3, and
    // 4 makes it 16 by 12.
    object.localScale = object.localScale * std::max(view.x / size.x, view.y / size.y);
}

float RatioFactor() {
    // A 2:1 screen gives 2 / (16 / 9) = 1.125.
    return Screen::Aspect() / kDesignAspect;
}

void SizeChangeByRatio(Component& component) {
    // Multiplies the current scale, so a second call enlarges it again.
    component.Object().localScale = component.Object().localScale * RatioFactor();
}

void PositionChangeByRatio(Component& component) {
    component.Object().SetX(component.Object().Position().x * RatioFactor());
}

bool IsPointerOverUIObject(int clickCount) {
    const bool touching = Input::PointerHeld() || Input::PointerUp();
    return touching && int(RaycastInterface(Input::PointerPosition()).size()) > clickCount;
}

void FadeIn(Drawable& target, float duration) {
    FadeTo(target, 1, duration);
}

void FadeOut(Drawable& target, float duration) {
    FadeTo(target, 0, duration);
}

void FadeTappable(Drawable& target, float duration, bool shown) {
    FadeTo(target, shown ? 1 : 0, duration);
    if (dynamic_cast<Image*>(&target)) {
        target.raycastTarget = shown;
    } else {
        // Anything but an `Image` is expected to have a box collider.
        Ref<BoxCollider>(target.Object().Get<BoxCollider>())->SetEnabled(shown);
    }
}

void FadeInOut(Drawable& fadeTarget, float duration) {
    Flash(fadeTarget, 0, 1, duration);
}

void FadeOutIn(Drawable& fadeTarget, float duration) {
    Flash(fadeTarget, 1, 0, duration);
}

Color hexToColor(std::string_view hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    const auto byteAt = [&](size_t at) {
        // `substr` throws its own error for a start past the end; the clamp gives an empty pair
        // instead, which is refused below.
        const std::string pair = digits.substr(std::min(at, digits.size()), 2);
        unsigned value = 0;
        // Both characters must be consumed: "F" stops after one and "G0" before the first.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), value, 16).ptr != pair.data() + 2) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
        }
        return int(value);
    };
    // "FF8000" gives 255, 128, 0 and full opacity.
    return Color::Bytes(byteAt(0), byteAt(2), byteAt(4), digits.size() == 8 ? byteAt(6) : 255);
}

}  // namespace pemby::Utils
