// One entry of the video player's list.
#pragma once

#include <array>
#include <optional>

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class MovieButton : public ClickWidget {
public:
    /// The sections of a lesson, by movie type.
    static constexpr std::array<std::string_view, 15> MovieNames{
        "Warm Up",   "Review",    "Phonics Time", "Reading Time",  "Music Time",
        "Game Time", "Wrap Up",   "Special",      "Reading Time1", "Reading Time2",
        "",          "Music Fun", "Phonics Fun",  "Reading Fun",   "Game Fun"};

    std::optional<Content> eduModel;
    std::array<SpritePtr, 2> dotSprites;  ///< Not selected, and selected.
    Ref<Image> dotImg;
    Ref<Text> txtName;
    int movieNum = 0;  ///< Its place in the player's list.

    /// Labels it with its section, or with its title when its type is none of them.
    void SetData();
    void SetData(const std::string& name);
    void SetSelected(bool selected);

protected:
    bool HasRecord() const override { return eduModel.has_value(); }

private:
    void SetOutline(float width);
};

}  // namespace pemby
