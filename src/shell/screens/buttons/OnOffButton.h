// A switch whose label slides aside to show its state.
#pragma once

#include <array>
#include <optional>

#include "platform/core/Event.h"
#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class OnOffButton : public Component {
public:
    std::optional<Content> eduModel;
    std::array<SpritePtr, 2> bgSprites;  ///< Off, and on.
    Ref<Image> bgImg;
    Ref<Text> txtName;
    Event<bool> MyOnClick;  ///< With the new state, after a tap.
    Ref<GameObject> bbtn;
    bool isTrue = false;

    void btnClick(const std::string& str);
    /// Raises nothing.
    void SetSelected(bool b);
    void SetData() {}

protected:
    void Start() override;
};

}  // namespace pemby
