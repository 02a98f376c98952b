// A child's card on the parent page.
#pragma once

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/services/AccountRecords.h"

namespace pemby::PembyNook {

class ChildBox : public ClickWidget {
public:
    UserM userM;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtBuethday;
    Ref<Text> txtCandy;
    Ref<Image> imgIcon;
    std::array<SpritePtr, 4> icons;  ///< Level 1 first.
    Ref<GameObject> chosenMark;

    void SetChuildData();
};

}  // namespace pemby::PembyNook
