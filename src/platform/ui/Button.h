// Something to press.
#pragma once

#include "platform/core/Event.h"
#include "platform/draw/Image.h"

namespace pemby {

/// Makes its object, with whatever the pointer hits on or below it, a button. A press answers in the same frame with a
/// squash and a sound, also during a pause; a button that is not interactable is dimmed and does neither.
class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;
    Ref<Image> image;                        ///< Its picture, when it has one.
    std::string pressSound = "effects/tap";  ///< Empty for a button whose action brings its own.

    /// A whole press without the pointer, as by a key.
    void Click();

protected:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// False for a button that takes no press.
    bool Squash();

    bool held_ = false;
    float depth_ = 0;  ///< From 0 at rest to 1 pressed.
};

struct ButtonDef {
    Vec2 at;
    Frame frame{{116, 116}};  ///< A child's finger needs 114 canvas units.
    Color color;
    Function onClick;
};

/// A child with a built-in picture as its image and hit area; with the empty name it is an invisible hit area.
Button& AddButton(GameObject& parent, std::string name, std::string_view picture, const ButtonDef& def = {});

}  // namespace pemby
