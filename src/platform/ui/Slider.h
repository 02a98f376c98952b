// A value chosen along a horizontal track.
#pragma once

#include "platform/input/EventTrigger.h"
#include "platform/ui/Shapes.h"

namespace pemby {

/// A press anywhere on its object moves the value there, and a drag carries it along.
class Slider : public Component {
public:
    Event<float> onValueChanged;  ///< Also for a change by `SetValue`.
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Ref<GameObject> track;   ///< Its frame spans the range.
    Ref<GameObject> fill;    ///< A child of the track that reaches from its left end to the value.
    Ref<GameObject> handle;  ///< A child of the track that is anchored at the value.

    float Value() const { return value_; }
    /// Kept within the range.
    void SetValue(float value);

protected:
    void OnAttach() override;
    void LateUpdate() override;

private:
    void Follow(const PointerEventData& pointer);

    float value_ = 0;
};

struct SliderDef {
    Vec2 at;
    Frame frame{Form::kBoxSize};  ///< All of it takes the pointer.
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Color color = Palette::kCoral;
    Color trackColor = Form::kLine;
    float thickness = 14;
    float handleSize = 40;  ///< 0 for a bar without a handle.
    Callback<float> onValueChanged;
};

/// Builds "Track/Fill" and "Track/Handle".
Slider& AddSlider(GameObject& parent, std::string name, const SliderDef& def = {});

}  // namespace pemby
