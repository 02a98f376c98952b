// A cover that can be dimmed.
#pragma once

#include <optional>

#include "platform/draw/Image.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class CoverButton : public ClickWidget {
public:
    bool isVisible = false;  ///< Whether it is dimmed.
    std::optional<Content> eduModel;
    std::optional<SubContentsModel> subEduModel;
    Ref<GameObject> cbtn;   ///< Receives the clicks, and carries the image that dims.
    Ref<GameObject> pemby;  ///< The mascot, hidden at the start.

    void CoverVisible(bool b) {
        constexpr float kDimming = 0.4f;
        isVisible = b;
        if (auto* cover = cbtn->Get<Image>()) cover->color.a = b ? kDimming : 0;
    }

protected:
    void Start() override {
        ClickWidget::Start();
        pemby->SetActive(false);
    }
    bool HasRecord() const override { return eduModel.has_value(); }
    GameObject& ClickObject() const override { return *cbtn; }
};

}  // namespace pemby
