/*
 * Gives a button a focus ring and lets Enter or the space bar click it; the object counts as
 * interactable while its `Button` is there, live and interactable.
 */
#include "platform/ui/TabStop.h"

#include "platform/ui/Button.h"
#include "platform/ui/Shapes.h"

namespace pemby {

void TabStop::OnAttach() {
    constexpr float kRingGap = 9;
    focusRing = AddFocusRing(Object(), kRingGap);
}

bool TabStop::Interactable() const {
    const auto* button = Object().Get<Button>();
    return button && button->Live() && button->interactable;
}

void TabStop::OnKey(const KeyInput& input) {
    if (input.key == Key::Enter || input.key == Key::Space) Object().Get<Button>()->Click();
}

}  // namespace pemby
