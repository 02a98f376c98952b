// Which control has the keys.
#pragma once

#include "platform/core/Service.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace pemby {

/// A control that can have the keys. Tab and Shift-Tab go through them in hierarchy order, passing over those that the
/// pointer could not reach either, such as a form behind a pop-up.
class Focusable : public Component {
public:
    Ref<GameObject> focusRing;  ///< Switched on while it has the keys.
    bool isDefault = false;     ///< Gets Enter when nothing has the keys.

    bool Focused() const;
    /// Takes the keys, if it is live and interactable.
    void Select();

protected:
    void OnDisable() override;

    virtual bool Interactable() const = 0;
    virtual void OnFocus() {}
    virtual void OnBlur() {}
    /// A key went down or repeats.
    virtual void OnKey(const KeyInput& input) = 0;
    virtual void OnText(const TextInput& /*input*/) {}

private:
    friend class Focus;

    bool Reachable() const;
};

class Focus : public Service<Focus> {
public:
    /// Takes the keys from whichever control has them.
    static void Clear() { Current().MoveTo(nullptr); }

    /// For the engine, which calls it before the pointer's events go out.
    void Handle(const InputEvent& event);

private:
    friend class Focusable;

    static std::vector<Focusable*> Stops();
    void MoveTo(Ref<Focusable> next);
    void HandleKey(const KeyInput& input);
    void Tab(bool backwards);

    Ref<Focusable> focused_;
};

}  // namespace pemby
