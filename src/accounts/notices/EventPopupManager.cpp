/*
 * Shows the notices that EduDataController has loaded, in two forms. The list form builds one row
 * per notice and selects the first; each press on a row then goes through the same handler, which
 * swaps the text, starts the picture's download and moves the highlight. The single form shows
 * only the first notice's picture and writes the day into the settings when it is closed. Neither
 * loads the notices itself, so they have to be there before a view is started.
 */
#include "accounts/notices/EventPopupManager.h"

#include "accounts/common/Requests.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/WebRequest.h"
#include "shell/screens/common/Forms.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {

void EventItem::Start() {
    ClickWidget::Start();
    // Marks the row as opened. Nothing here sets isSelect back, so the arrow keeps its second
    // picture when another row is chosen, while the highlight moves on.
    MyOnClick += Bind([this](GameObject&) {
        isSelect = true;
        SetEventData();
    });
}

void EventItem::SetEventData() {
    imgArrow->sprite = arrows[isSelect];
    txtTitle->text = content.title;
}

// With mbool true the list opens even if the parent has ticked not to see it today.
void EventPopupManager::EventPopViewStart(bool mbool) {
    const int today = Time::Today().day;
    if (!mbool && isViewChack && saveDate.day == today) {
        Log::Info("{}  오늘하루 안보기 체크 입니다.  {}", saveDate.day, today);
        return;
    }
    const List<Content>& notices = EduDataController::instance->ListNoticeData;
    if (!notices) return;
    GameObject& list = AllEventHLayout->Object();
    // Clears the rows of an earlier opening, which would otherwise appear twice.
    DestroyChildren(list);
    for (const Content& notice : *notices) {
        // Counted before the new row is added, so the first row gets 0 and is selected below.
        const int num = list.ChildCount();
        GameObject& object = list.Instantiate(EventItem);
        LayoutAddItem(num, object);
        // Plain EventItem means the member that the rows are copied from, so the class needs its
        // namespace here.
        auto& item = *object.Get<PembyNook::EventItem>();
        item.content = notice;
        item.SetEventData();
        item.MyOnClick += Bind(&EventPopupManager::Bb_MyOnClick);
        if (num == 0) Bb_MyOnClick(object);
    }
}

void EventPopupManager::LayoutAddItem(int /*num*/, GameObject& item) {
    PlaceIn(*AllEventHLayout, item);
}

void EventPopupManager::Bb_MyOnClick(GameObject& g) {
    const Content& notice = g.Get<PembyNook::EventItem>()->content;
    Log::Info("{} {}", notice.title, notice.file_path);
    downloadImageEmt.Stop();  // A slow picture must not land beside a later notice's text.
    downloadImageEmt = StartCoroutine(downloadImage(notice.file_path));
    txtMsg->text = notice.description;
    // Compares objects, not titles, so two notices with the same title are still told apart.
    for (auto* item : AllEventHLayout->Object().AllInChildren<PembyNook::EventItem>()) {
        item->highlight->SetActive(&item->Object() == &g);
    }
}

// The day is stored only when the box is ticked; unticking leaves the old one, which is then not
// looked at.
void EventPopupManager::ViewCkSet() {
    isViewChack = !isViewChack;
    imgViewCk->sprite = ckViewSp[isViewChack];
    if (isViewChack) saveDate = Time::Today();
}

void EventPopupManagerSingle::EventPopViewStart(bool /*mbool*/) {
    const List<Content>& notices = EduDataController::instance->ListNoticeData;
    if (!notices || notices->empty()) return;
    eventPop->SetActive(true);
    Log::Info("{}", notices->front().file_path);
    downloadImageEmt = StartCoroutine(downloadImage(notices->front().file_path));
}

void EventPopupManagerSingle::CloseClick() {
    const DateTime today = Time::Today();
    // Padded with zeros, so month 3 is written as 03 and a four-digit year always gives eight
    // digits.
    Net().mySettingModel.ToDayTime = fmt::format("{:04}{:02}{:02}", today.year, today.month, today.day);
    Net().SaveToMySetting(Net().mySettingModel);
    eventPop->SetActive(false);
}

void EventPopupManagerSingle::AppLinkClick() {
    // Encoded so that a character such as & in the id cannot begin another parameter.
    Device::Current().OpenUrl("https://play.google.com/store/apps/details?id=" + PercentEncode(storeId));
}

}  // namespace pemby::PembyNook
