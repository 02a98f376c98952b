// The pop-ups that show the server's notices: all of them in a list, or the first one's picture alone.
#pragma once

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "platform/ui/Layout.h"
#include "shell/screens/buttons/ClickWidget.h"
#include "shell/screens/common/WebPicture.h"
#include "shell/services/ContentRecords.h"

namespace pemby::PembyNook {

/// One line of the list.
class EventItem : public ClickWidget {
public:
    Content content;
    Ref<Text> txtTitle;
    Ref<Image> imgArrow;
    std::array<SpritePtr, 2> arrows;  ///< Not pressed yet, and pressed.
    Ref<GameObject> highlight;        ///< On while its notice is the one shown.
    bool isSelect = false;

    void SetEventData();

protected:
    void Start() override;
};

/// What both pop-ups have: a window with a picture that is downloaded. A failure leaves the picture that was there.
class NoticeWindow : public Component {
public:
    Ref<GameObject> eventPop;
    Ref<Image> LoadImg;
    RoutineHandle downloadImageEmt;
};

class EventPopupManager : public NoticeWindow {
public:
    Template EventItem;
    Ref<Text> txtMsg;
    Ref<ColumnLayout> AllEventHLayout;
    Ref<Image> imgViewCk;
    std::array<SpritePtr, 2> ckViewSp;
    bool isViewChack = false;  ///< "Not again today", which lasts as long as the scene.
    DateTime saveDate;

    /// Lists the notices and shows the first. With `mbool` it does so despite today's tick.
    void EventPopViewStart(bool mbool);
    void LayoutAddItem(int num, GameObject& item);
    void Bb_MyOnClick(GameObject& g);
    Routine downloadImage(std::string url) { return DownloadPicture({.url = std::move(url)}, LoadImg); }
    void CloseClick() { eventPop->SetActive(false); }
    void ViewCkSet();
};

class EventPopupManagerSingle : public NoticeWindow {
public:
    bool isSSL = true;    ///< Whether the download insists on the pinned key, beyond the standard validation.
    std::string storeId;  ///< The sibling edition's, in the app store.

    void EventPopViewStart(bool mbool);
    Routine downloadImage(std::string url) { return DownloadPicture(PicturePost(std::move(url), isSSL), LoadImg); }
    /// Records the day in the settings.
    void CloseClick();
    void AppLinkClick();
};

// Both are switched off.
EventPopupManager& AddNoticeList(GameObject& canvas);
EventPopupManagerSingle& AddSingleNotice(GameObject& canvas, std::string storeId);

}  // namespace pemby::PembyNook
