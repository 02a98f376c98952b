// Brings a button or a toggle into a form's Tab order.
#pragma once

#include "platform/ui/Focus.h"

namespace pemby {

/// Add it to an object that has a `Button`. Enter and the space bar then press that while it has the keys.
class TabStop : public Focusable {
protected:
    void OnAttach() override;
    bool Interactable() const override;
    void OnKey(const KeyInput& input) override;
};

}  // namespace pemby
