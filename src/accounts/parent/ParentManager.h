// The parent page: the account's children, adding one, and choosing the one who learns.
#pragma once

#include "accounts/common/ChildForm.h"
#include "accounts/notices/EventPopupManager.h"
#include "kit/widgets/PopupManager.h"
#include "shell/services/ContentChackManager.h"

namespace pemby::PembyNook {

class ParentManager : public ChildFormScreen {
public:
    Ref<Text> txtNoticeTitle;
    Ref<EventPopupManager> EventPopup;
    Ref<GridLayout> ChildGroup;
    Template ChildBox;
    Template ChildAddBox;
    /// Covers the page while a child's lessons are made ready, which leaving it would cut short.
    Ref<GameObject> ConChackView;
    Ref<ContentChackManager> chackManager;
    Ref<PopupManager> popManager;
    Ref<Text> txtStatus;       ///< What the parent can do next.
    Ref<GameObject> btnLearn;  ///< On while the selected child's lessons are loaded.
    Ref<GameObject> btnRetry;  ///< On while the children could not be loaded.

    void ChildListSet();
    void ChildList_DataLoadComp(const Answer& o);
    void LayoutAddItem(int num, GameObject& item);

    // Choosing a child: the request, the level pack, the lesson lists.
    void Bb_MyOnClick(GameObject& g);
    void SelectChild_DataLoadComp(const Answer& o);
    void ResourceLoadComp(const std::string& code);
    void EduDataLoad();

    void ChildAddClick();
    void ChildAddClose() { ChildAddView->SetActive(false); }
    void AddChild();
    void ChileAddComp(const Answer& o);

    void OderListClick();
    void EventViewClick();
    void GuideViewClick();
    void CCLClick(int num);

protected:
    void Start() override;

private:
    void ResetForm();
    void EndSelection(bool ready);
    /// Marks the selected child's card if the lessons are that child's, and says what to do next.
    void ShowSelection();
};

}  // namespace pemby::PembyNook
