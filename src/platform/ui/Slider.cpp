/*
 * Turns a press or drag into a value and draws that value as a fill and a handle. Pointer events
 * reach `Follow`, which maps the pointer to the range and hands the result to `SetValue`, where it
 * is limited, stored and announced. The looks are not touched there: `LateUpdate` works them out
 * from the stored value, so they also follow a change of the limits.
 */
#include "platform/ui/Slider.h"

namespace pemby {

void Slider::OnAttach() {
    OnPointer(Object(), EventTriggerType::PointerDown, Bind(&Slider::Follow));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&Slider::Follow));
    Object().GetOrAdd<EventTrigger>().dragsAtOnce = true;
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // `std::clamp` needs its upper limit to be no less than the lower, so a reversed range
    // collapses to `minValue`.
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
    // The new value is stored before the event is raised, so a handler that asks for `Value` gets
    // the new one. Setting the same value again raises nothing.
    if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Slider::Follow(const PointerEventData& pointer) {
    if (!Live() || !interactable) return;
    const Rect span = track->Bounds();
    // The track's own space makes the result independent of where the canvas places or scales it.
    const float x = track->WorldMatrix().Inverse().Point(pointer.world).x;
    SetValue(Lerp(minValue, maxValue, (x - span.min.x) / span.Size().x));
}

void Slider::LateUpdate() {
    const float share = maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
    if (fill) {
        // Never narrower than it is high, so that its ends stay round.
        const float missing = std::max(track->Size().y - share * track->Size().x, 0.0f);
        // On a track of 380 by 14, a share of 0.01 would be 3.8 wide; the missing 10.2 is added to
        // make it 14. At a share of 0 nothing is added, so the fill vanishes.
        fill->frame = {{share > 0 ? missing : 0, 0}, {0, 0}, {share, 1}, Anchor::kLeft};
    }
    if (handle) handle->frame.anchorMin.x = handle->frame.anchorMax.x = share;
}

Slider& AddSlider(GameObject& parent, std::string name, const SliderDef& def) {
    GameObject& object = AddImage(parent, "", {.at = def.at, .frame = def.frame, .raycastTarget = true}).Object();
    object.name = std::move(name);
    auto& slider = object.Add<Slider>();

    const float radius = def.thickness / 2;
    // The track is shorter than the object by one handle, 420 - 40 = 380, so a handle centred on
    // either end still lies within the object.
    const Frame span{{-def.handleSize, def.thickness}, Anchor::kLeft, Anchor::kRight};
    slider.track = AddRounded(object, "Track", radius, {.frame = span, .color = def.trackColor}).Object();
    slider.fill = AddRounded(*slider.track, "Fill", radius, {.frame = Frame::Stretched(), .color = def.color}).Object();
    if (def.handleSize > 0) {
        const Vec2 size{def.handleSize, def.handleSize};
        slider.handle = AddImage(*slider.track, "kit/ui/disc", {.frame = {size}, .color = def.color}).Object();
        slider.handle->name = "Handle";
        AddImage(*slider.handle, "kit/ui/disc", {.frame = {size / 2}});
    }

    // The limits come before the value, which is clamped to them, and the callback comes last, so
    // that building the slider does not call it.
    slider.minValue = def.minValue;
    slider.maxValue = def.maxValue;
    slider.SetValue(def.value);
    slider.onValueChanged += def.onValueChanged;
    return slider;
}

}  // namespace pemby
