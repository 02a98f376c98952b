/*
 * Adds a button to the click object at the start, and raises the widget's event for a click that
 * finds a record.
 */
#include "shell/screens/buttons/ClickWidget.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace pemby {

void ClickWidget::Start() {
    ClickObject().GetOrAdd<Button>().onClick += Bind([this] { btnClick("btnClick"); });
}

void ClickWidget::btnClick(const std::string& str) {
    if (HasRecord()) {
        MyOnClick.Raise(Object());
    } else {
        Log::Info(" / {}", str);
    }
}

}  // namespace pemby
