// A game or a movie, shown by its thumbnail.
#pragma once

#include <optional>

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class BaseButton : public ClickWidget {
public:
    std::optional<Content> eduModel;
    Ref<Image> loadImg;
    Ref<Text> txtMG;      ///< The badge of a game. May be missing.
    Ref<Text> titleText;  ///< Tells a developer which record this is. May be missing.

    /// Shows the record's thumbnail. A failure is logged, and switches the picture off.
    void SetImage();

protected:
    bool HasRecord() const override { return eduModel.has_value(); }
};

}  // namespace pemby
