/*
 * Pointer events and Click share Squash, which decides whether a press counts and starts its
 * effect. LateUpdate then turns the depth into scale and opacity, and lets it spring back once
 * nothing holds the button. The click event only raises onClick, because the press before it has
 * already given the squash and sound.
 */
#include "platform/ui/Button.h"

#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"
#include "platform/media/Audio.h"

namespace pemby {
namespace {

/// A press takes this share off a button's size, but no more than so many units off a long one.
constexpr float kSquash = 0.1f;
constexpr float kLongestSquash = 16;
/// Seconds in which it springs back.
constexpr float kReleaseTime = 0.1f;

}  // namespace

void Button::OnAttach() {
    OnPointer(Object(), EventTriggerType::PointerDown, Bind([this] { held_ = Squash(); }));
    OnPointer(Object(), EventTriggerType::PointerUp, Bind([this] { held_ = false; }));
    OnPointer(Object(), EventTriggerType::PointerClick, Bind([this] {
                  if (Live() && interactable) onClick.Raise();
              }));
}

void Button::Click() {
    // Does not set held_, so the button starts to spring back with the next update.
    if (Squash()) onClick.Raise();
}

bool Button::Squash() {
    if (!Live() || !interactable) return false;
    depth_ = 1;
    if (!pressSound.empty()) Sound::Play(Clips::Get(pressSound));
    return true;
}

void Button::OnDisable() {
    held_ = false;
    depth_ = 0;
    Object().feedback = {};
}

void Button::LateUpdate() {
    const Vec2 size = Object().Size();
    // A side of 116 gives the full 0.1, as 16 / 116 is more; a side of 400 gives 16 / 400 = 0.04.
    // The 1 avoids dividing by a size of zero.
    const float squash = std::min(kSquash, kLongestSquash / std::max({size.x, size.y, 1.0f}));
    // Applied before the depth shrinks, so even the shortest press is drawn once at full depth.
    Object().feedback = {.scale = 1 - squash * depth_, .opacity = interactable ? 1 : Feedback::kDimmed};
    held_ = held_ && Input::PointerHeld();
    if (!held_) depth_ = MoveTowards(depth_, 0, Time::kStep / kReleaseTime);
}

Button& AddButton(GameObject& parent, std::string name, std::string_view picture, const ButtonDef& def) {
    Image& image =
        AddImage(parent, picture, {.at = def.at, .frame = def.frame, .color = def.color, .raycastTarget = true});
    image.Object().name = std::move(name);
    auto& button = image.Object().Add<Button>();
    button.image = image;
    button.onClick += def.onClick;
    return button;
}

}  // namespace pemby
