/*
 * Turns a press and a release on the slider's object into `StartDrag` and `EndDrag`, each raised
 * with the value that the slider has at that moment. `OnAttach` looks up `slider` before it binds
 * the handlers, which both read it.
 */
#include "kit/widgets/SliderDrag.h"

#include "platform/core/Log.h"

namespace pemby {
namespace {

std::string_view Describe(const EndSliderDragEventHandler& handler) {
    return handler.HasSubscribers() ? "EndSliderDragEventHandler" : "";
}

}  // namespace

void SliderDrag::OnAttach() {
    slider = Object().Get<Slider>();
    OnPointer(Object(), EventTriggerType::PointerDown, Bind(&SliderDrag::OnPointerDown));
    OnPointer(Object(), EventTriggerType::PointerUp, Bind(&SliderDrag::OnPointerUp));
}

void SliderDrag::OnPointerDown() {
    Log::Info("OnPointerDown :{}", Describe(StartDrag));
    StartDrag.Raise(SliderValueDown());
}

void SliderDrag::OnPointerUp() {
    Log::Info("OnPointerUp :{}", Describe(EndDrag));
    EndDrag.Raise(SliderValueUp());
}

}  // namespace pemby
