/*
 * Flips a switch on each tap: the look changes first, and then the event reports the new state.
 */
#include "shell/screens/buttons/OnOffButton.h"

#include "platform/ui/Button.h"

namespace pemby {

void OnOffButton::Start() {
    bbtn->GetOrAdd<Button>().onClick += Bind([this] { btnClick("btnClick"); });
}

void OnOffButton::btnClick(const std::string& /*str*/) {
    SetSelected(!isTrue);
    MyOnClick.Raise(isTrue);
}

void OnOffButton::SetSelected(bool b) {
    constexpr float kLabelShift = 50;
    isTrue = b;
    bgImg->sprite = bgSprites[b];
    // On puts the label at -50, off at 50.
    txtName->Object().localPosition = {b ? -kLabelShift : kLabelShift, 0};
}

}  // namespace pemby
