// A tick box.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Shapes.h"

namespace pemby {

/// Flips whenever the `Button` of its object is clicked; it adds one if there is none.
class Toggle : public Component {
public:
    Event<bool> onValueChanged;  ///< Also for a change by `SetOn`.
    Ref<GameObject> graphic;     ///< Switched on and off with it.

    bool IsOn() const { return on_; }
    void SetOn(bool on);

protected:
    void OnAttach() override;

private:
    bool on_ = false;
};

struct ToggleDef {
    Vec2 at;
    Frame frame{{300, 52}};  ///< The box and the label together; all of it takes the pointer.
    std::string label;
    bool on = false;
    Color color = Palette::kLeaf;
    float fontSize = Form::kFontSize;
    bool tabStop = false;  ///< Whether Tab and Enter reach it.
    Callback<bool> onValueChanged;
};

/// The box stands at the left of the frame, and a label, if it has one, beside it.
Toggle& AddToggle(GameObject& parent, std::string name, const ToggleDef& def = {});

}  // namespace pemby
