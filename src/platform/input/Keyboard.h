// The clipboard and the system's text input, as text fields need them.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace pemby {

/// What a window provides.
class IKeyboardHost {
public:
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// `field` is in screen pixels from the bottom left. Comes again, with no stop between, when the field moves.
    virtual void StartTextInput(const Rect& field) = 0;
    /// Also drops a syllable that is being composed.
    virtual void StopTextInput() = 0;

protected:
    ~IKeyboardHost() = default;
};

/// Without a host it keeps a clipboard of its own.
class Keyboard : public Service<Keyboard> {
public:
    /// The host must outlive the engine, or be replaced by null before it ends.
    static void SetHost(IKeyboardHost* host) { Current().host_ = host; }

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    static void StartTextInput(const Rect& field);
    static void StopTextInput();
    /// Where text is being typed, if anywhere.
    static std::optional<Rect> TextInputArea() { return Current().field_; }

private:
    IKeyboardHost* host_ = nullptr;
    std::string clipboard_;
    std::optional<Rect> field_;
};

}  // namespace pemby
