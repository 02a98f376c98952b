// The parents' settings, each of which is saved as soon as it is changed.
#pragma once

#include "platform/scene/GameObject.h"
#include "shell/screens/buttons/OnOffButton.h"

namespace pemby {

class SettingManager : public Component {
public:
    Ref<OnOffButton> btnSound;
    Ref<OnOffButton> btnLte;
    Ref<OnOffButton> btnPush;
    Ref<Text> txtVersion;
    Ref<GameObject> PrivacyView;
    Ref<GameObject> ServiceView;

    void BtnSound_MyOnClick(bool g);
    void BtnLte_MyOnClick(bool g);
    /// Switching notices on also turns the device's music volume down to nothing.
    void BtnPush_MyOnClick(bool g);
    /// Turns automatic login off, and ends the app on a handset.
    void BtnEndUserClick();

    void BtnPrivacyClick() { PrivacyView->SetActive(true); }
    void BtnPrivacyClose() { PrivacyView->SetActive(false); }
    void BtnServiceClick() { ServiceView->SetActive(true); }
    void BtnServiceClose() { ServiceView->SetActive(false); }

protected:
    void Start() override;
};

}  // namespace pemby
