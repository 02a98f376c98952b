// Tells when the finger takes hold of a seek slider and when it lets go.
#pragma once

#include "platform/ui/Slider.h"

namespace pemby {

using EndSliderDragEventHandler = Event<float>;

/// Goes on the object of a `Slider`. Both events carry the slider's value.
class SliderDrag : public Component {
public:
    EndSliderDragEventHandler EndDrag;
    EndSliderDragEventHandler StartDrag;
    Ref<Slider> slider;

    float SliderValueUp() const { return slider->Value(); }
    float SliderValueDown() const { return slider->Value(); }

protected:
    void OnAttach() override;

private:
    void OnPointerDown();
    void OnPointerUp();
};

}  // namespace pemby
