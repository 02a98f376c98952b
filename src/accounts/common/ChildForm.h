// The form in which a parent enters a child.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

namespace pemby::PembyNook {

/// The base of a screen that has the form.
class ChildFormScreen : public Component {
public:
    Ref<GameObject> ChildAddView;
    Ref<InputField> txtCName;
    Ref<Dropdown> ddLevel;  ///< Level 1 first.
    Ref<Dropdown> ddYYYY;
    Ref<Dropdown> ddMM;
    Ref<Dropdown> ddDD;
    Ref<Button> btnCAdd;

    /// Appends the days, the months and the last ten years, newest first, to the birthday's options.
    void DroupDownData();

    /// Builds the form, switched off, and fills in the fields above.
    void AddChildForm(GameObject& canvas, const Function& onSend, Function onClose);
};

}  // namespace pemby::PembyNook
