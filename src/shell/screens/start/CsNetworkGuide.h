// The warning about carrier data, and the Wi-Fi guide that it leads to.
#pragma once

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"

namespace pemby {

class CsNetworkGuide : public Component {
public:
    void clickOKBtn() { Scenes::Load(SceneNames::kBookSelect); }
    void clickCancelBtn() { Scenes::Load(SceneNames::kWifiGuide); }
};

/// From here the app can only be left: by the exit button, or by letting go of the back key.
class CsNetworkGuide1 : public Component {
public:
    void onClickExit() {
        Device& device = Device::Current();
        if (device.IsAndroid()) device.MoveTaskToBack();
        device.Quit();
    }

protected:
    void Update() override {
        const bool held = Input::KeyHeld(Key::Escape);
        if (std::exchange(backKeyHeld_, held) && !held) onClickExit();
    }

private:
    bool backKeyHeld_ = false;
};

}  // namespace pemby
