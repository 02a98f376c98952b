// The one message box of the app.
#pragma once

#include <string>

#include "platform/draw/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace pemby {

using BtnClickEvent = Event<>;

class PopupManager : public Component {
public:
    Ref<Text> txtTitle;
    Ref<Text> txtMessage;
    Ref<Text> txtNo;
    Ref<GameObject> pop;
    Ref<Button> btnNo;
    Ref<Button> btnYes;
    Ref<Button> btnStore;

    /// Raised by the yes button, while the texts still show. The pop-up never removes a subscriber.
    BtnClickEvent BtnClick;

    /// Shows a title and a message. The flags choose the yes button, closing by itself after `sec` seconds, the no
    /// button, "아니오" as that button's label, and the button to the app's store page.
    void SettingPopup(const std::string& ttxt, const std::string& mtxt, bool isYes, bool autoclose = false, int sec = 0,
                      bool isNo = false, bool isNoTxt = false, bool isStore = false);
    void YesClick();
    void CloseClick() { ResetPopup(); }
    void ResetPopup();
    void StoreLink();
    Routine CloseEnumerator(int sec);

private:
    RoutineHandle closeEm;
};

/// A hidden pop-up on a canvas of its own.
PopupManager& AddPopup(GameObject& parent, int order = CanvasOrder::kPopup);

}  // namespace pemby
