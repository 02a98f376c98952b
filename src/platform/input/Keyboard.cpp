/*
 * Passes clipboard and text input calls on to the host if there is one; the clipboard text is kept
 * here only without one.
 */
#include "platform/input/Keyboard.h"

#include <utility>

namespace pemby {

std::string Keyboard::Clipboard() {
    const Keyboard& self = Current();
    return self.host_ ? self.host_->Clipboard() : self.clipboard_;
}

void Keyboard::SetClipboard(const std::string& text) {
    Keyboard& self = Current();
    if (self.host_) {
        self.host_->SetClipboard(text);
    } else {
        self.clipboard_ = text;
    }
}

void Keyboard::StartTextInput(const Rect& field) {
    Keyboard& self = Current();
    // The field is recorded even without a host, and a host hears only of a changed one.
    if (std::exchange(self.field_, field) != field && self.host_) self.host_->StartTextInput(field);
}

void Keyboard::StopTextInput() {
    Keyboard& self = Current();
    // A stop while no field is active does not reach the host.
    if (std::exchange(self.field_, std::nullopt) && self.host_) self.host_->StopTextInput();
}

}  // namespace pemby
