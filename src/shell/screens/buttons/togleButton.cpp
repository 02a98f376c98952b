/*
 * Shows one of two child pictures, and changes to the "on" one at a tap.
 */
#include "shell/screens/buttons/togleButton.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace pemby {

void togleButton::Start() {
    offImg = tbtn->Find("offImg");
    onImg = tbtn->Find("onImg");
    // Needs both children found above, and shows a state that was set before the start.
    toggleChange();
    tbtn->GetOrAdd<Button>().onClick += Bind([this] { btnClick("btnClick"); });
}

void togleButton::btnClick(const std::string& str) {
    Log::Info("{}{}", str, eduModel.CONTENT_FILE());
    isToggle = true;
    toggleChange();
}

void togleButton::toggleChange() {
    onImg->SetActive(isToggle);
    offImg->SetActive(!isToggle);
}

}  // namespace pemby
