/*
 * Keeps an on/off state that a button's click flips and a tick mark shows. Both a click and
 * outside code go through `SetOn`, so mark, state and event stay in step.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/TabStop.h"

namespace pemby {
namespace {

constexpr float kBoxSide = 42;
constexpr float kTickMargin = 8;
constexpr float kLabelIndent = kBoxSide + 14;

}  // namespace

void Toggle::OnAttach() {
    Object().GetOrAdd<Button>().onClick += Bind([this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
    // Set even when the state stays the same, since a new mark is visible while `on_` is already
    // false.
    if (graphic) graphic->SetActive(on);
    if (std::exchange(on_, on) != on) onValueChanged.Raise(on);
}

Toggle& AddToggle(GameObject& parent, std::string name, const ToggleDef& def) {
    GameObject& object = AddButton(parent, std::move(name), "", {.at = def.at, .frame = def.frame}).Object();
    // Half the side moves the box's centre in from the left edge, so it covers 0 to 42.
    GameObject& box = AddFormBox(object, "Box", {kBoxSide / 2, 0}, Frame::At(Anchor::kLeft, {kBoxSide, kBoxSide}));
    Image& mark = AddRounded(box, "Checkmark", Form::kRadius, {.frame = Frame::Stretched(), .color = def.color});
    AddImage(mark.Object(), "kit/ui/tick", {.frame = Frame::Stretched(kTickMargin)});
    if (!def.label.empty()) {
        // Fills the frame but for the 56 at its left, which hold the box and a gap of 14.
        AddText(
            object, def.label,
            {.frame = {{-kLabelIndent, 0}, {0, 0}, {1, 1}, Anchor::kRight}, .style = Form::Lettering(def.fontSize)});
    }
    if (def.tabStop) object.Add<TabStop>();

    auto& toggle = object.Add<Toggle>();
    toggle.graphic = mark.Object();
    // Needs `graphic` to be set, and precedes the subscription so that the initial state does not
    // call the caller's handler.
    toggle.SetOn(def.on);
    toggle.onValueChanged += def.onValueChanged;
    return toggle;
}

}  // namespace pemby
