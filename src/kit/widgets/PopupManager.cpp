/*
 * Builds one message box and reuses it for each message. AddPopup creates the parts, wires the
 * buttons and leaves the box hidden. SettingPopup then fills it in, shows it and may start a
 * countdown. The yes button, the no button and the countdown all end in ResetPopup, which hides it
 * again.
 */
#include "kit/widgets/PopupManager.h"

#include "kit/widgets/Panel.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TabStop.h"

namespace pemby {
namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.velmo.game";

// The label serves as the object's name and as the text on it. The text is 170 wide on a pill of
// 200, which leaves 15 at each side. SettingPopup relies on the TabStop added here.
Button& AddChoice(GameObject& row, const std::string& label, Color color, Function onClick) {
    Button& button =
        AddButton(row, label, "kit/ui/pill", {.frame = {{200, 84}}, .color = color, .onClick = std::move(onClick)});
    AddText(button.Object(), label, {.frame = {{170, 0}}, .color = Palette::kWhite, .style = {.fontSize = 34}});
    button.Object().Add<TabStop>();
    return button;
}

}  // namespace

void PopupManager::SettingPopup(const std::string& ttxt, const std::string& mtxt, bool isYes, bool autoclose, int sec,
                                bool isNo, bool isNoTxt, bool isStore) {
    if (pop) pop->SetActive(true);
    btnStore->Object().SetActive(isStore);
    btnYes->Object().SetActive(isYes);
    btnNo->Object().SetActive(isNo);
    // Just one of the two is the default: yes when it is offered, otherwise no.
    btnYes->Object().Get<TabStop>()->isDefault = isYes;
    btnNo->Object().Get<TabStop>()->isDefault = !isYes;
    if (autoclose) closeEm = StartCoroutine(CloseEnumerator(sec));
    Log::Info("{}  //  {}", ttxt, mtxt);
    txtTitle->text = ttxt;
    txtMessage->text = mtxt;
    if (isNoTxt) txtNo->text = "아니오";
}

Routine PopupManager::CloseEnumerator(int sec) {
    co_await Seconds(float(sec));
    ResetPopup();
}

void PopupManager::ResetPopup() {
    Log::Info("ResetPopup");
    txtTitle->text.clear();
    txtMessage->text.clear();
    pop->SetActive(false);
    // Without this, a message closed by hand would leave its countdown running, and that would
    // close a later message too early.
    closeEm.Stop();
}

void PopupManager::YesClick() {
    // Raised before the reset, which clears the texts. The no button goes straight to ResetPopup,
    // so subscribers hear only of a yes.
    BtnClick.Raise();
    ResetPopup();
}

void PopupManager::StoreLink() {
    // The box stays open, as nothing here resets it.
    Device::Current().OpenUrl(kStorePage);
}

PopupManager& AddPopup(GameObject& parent, int order) {
    GameObject& canvas = AddCanvas(parent, "Popup Canvas", order).Object();
    auto& popup = canvas.Add<PopupManager>();
    // The manager sits on the canvas and hides only the cover below it, so its own object stays
    // active while the box is hidden.
    popup.pop = AddCover(canvas, Palette::kInk.WithAlpha(0.55f)).Object();

    AddRig(*popup.pop, "characters/pemby", {.at = {-235, 120}, .scale = 0.66f * kCanvasUnit});
    GameObject& card = AddPanel(*popup.pop, "Card", {.at = {0, -40}, .size = {760, 420}, .roundness = 1.4f});
    popup.txtTitle =
        AddText(card, "", {.at = {0, 146}, .frame = {{680, 0}}, .color = Palette::kCoral, .style = {.fontSize = 46}});
    popup.txtMessage = AddText(card, "",
                               {.at = {0, 14},
                                .frame = {{670, 180}},
                                .style = {.fontSize = 30, .font = Font::Parent, .overflow = Overflow::Wrap}});

    GameObject& row = card.AddChild("Buttons", {0, -138});
    row.Add<RowLayout>(24.0f);
    popup.btnNo = AddChoice(row, "닫기", Palette::kViolet, popup.Bind(&PopupManager::CloseClick));
    popup.btnYes = AddChoice(row, "확인", Palette::kLeaf, popup.Bind(&PopupManager::YesClick));
    popup.btnStore = AddChoice(row, "스토어", Palette::kSky, popup.Bind(&PopupManager::StoreLink));
    // Finds the label that AddChoice put under the button, so that SettingPopup can change it.
    popup.txtNo = popup.btnNo->Object().GetInChildren<Text>();
    popup.pop->SetActive(false);
    return popup;
}

}  // namespace pemby
