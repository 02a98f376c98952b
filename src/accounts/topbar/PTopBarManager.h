// The bar at the top of the parents' screens: back, the title, the account's form, the settings and logout.
#pragma once

#include "kit/widgets/PopupManager.h"
#include "platform/draw/Image.h"
#include "platform/ui/InputField.h"
#include "shell/services/Answer.h"

namespace pemby::PembyNook {

class PTopBarManager : public Component {
public:
    Ref<Image> ImageTop;
    Ref<Image> ImageBottom;
    Ref<Text> txtTitle;
    Ref<GameObject> userEditView;
    Ref<InputField> txtPW;
    Ref<InputField> txtPWConfim;
    Ref<InputField> txtName;
    Ref<InputField> txtCell;
    Ref<PopupManager> popManager;
    /// Covers the screen during a logout, which would be left half done if the scene changed.
    Ref<GameObject> veil;

    /// Turns automatic login off, and ends on the account screen whatever the server says.
    void LogOut();
    void LogOut_DataLoadComp(const Answer& o);
    void LogOutCompRestart();

    void UserEditView();
    void UserEditViewClose() { userEditView->SetActive(false); }
    void UserEdit();
    void UserEdit_DataLoadComp(const Answer& o);

    void Setting();
    /// 0 is the guide, and 1 to 4 are the curriculum's levels. Another number changes nothing.
    void TopBgChange(int num);
    void PrevScene();

private:
    UserM edited_;  ///< Becomes the account's record once the server has accepted it.
};

/// Canvas units that the bar takes at the top of the screen.
constexpr float kParentBarHeight = 96;

/// Builds the bar, its form and the screen's pop-up, all in front of whatever else is on the canvas.
PTopBarManager& AddParentTopBar(GameObject& canvas, std::string title);

}  // namespace pemby::PembyNook
