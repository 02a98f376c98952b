// The book selection: it sees to the level pack, shows its books, and resumes the last one or waits for a choice.
#pragma once

#include "kit/widgets/PopupManager.h"
#include "platform/ui/Layout.h"
#include "shell/services/ContentChackManager.h"

namespace pemby {

class BookSelectManager : public Component {
public:
    Ref<ContentChackManager> chackManager;
    Ref<PopupManager> popManager;
    Template BookStoreBox;  ///< Carries a `BookStoreButton`.
    Ref<GridLayout> glGroup;
    Ref<GameObject> ServiceView;

    void ResourceLoadComp(const std::string& str);
    void VersionChack();
    void AppVersionChackLoadComp(const std::string& str);
    void SetContent();
    void LayoutAddItem(int num, GameObject& item);
    void Bb_MyOnClick(GameObject& g);
    void BtnServiceClick() { ServiceView->SetActive(true); }
    void BtnServiceClose() { ServiceView->SetActive(false); }

protected:
    void Start() override;

private:
    Routine CheckPack();
};

}  // namespace pemby
