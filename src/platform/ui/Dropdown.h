// One of several texts, chosen from a list that opens.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Shapes.h"

namespace pemby {

/// Opens when the `Button` of its object is clicked. With the keys, Enter opens and closes it and the arrows choose.
class Dropdown : public Focusable {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;  ///< Also for a change by `SetValue`.
    Ref<Text> captionText;

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return Nearest(value_); }
    void SetValue(int index);
    /// The chosen option; empty when there are none.
    std::string Caption() const;

    bool IsOpen() const { return bool(popup_); }

protected:
    void OnAttach() override;
    void LateUpdate() override;
    bool Interactable() const override;
    void OnBlur() override { Close(); }
    void OnKey(const KeyInput& input) override;

private:
    int Nearest(int index) const { return std::max(std::min(index, int(options.size()) - 1), 0); }
    void Open();
    void Close();
    GameObject& AddPanel();
    void AddRow(GameObject& list, int index);

    int value_ = 0;
    Ref<GameObject> popup_;
};

struct DropdownDef {
    Vec2 at;
    Frame frame{{200, Form::kBoxSize.y}};
    std::vector<std::string> options;
    int value = 0;
    float fontSize = Form::kFontSize;
    Callback<int> onValueChanged;
};

Dropdown& AddDropdown(GameObject& parent, std::string name, const DropdownDef& def = {});

}  // namespace pemby
