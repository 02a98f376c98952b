// The books of the selected child's level, from which another can be chosen.
#pragma once

#include "kit/widgets/PopupManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/Layout.h"
#include "shell/services/Answer.h"

namespace pemby::PembyNook {

class BookStoreManager : public Component {
public:
    Ref<GameObject> Popup;  ///< Says why the shelves are empty.
    Ref<Text> txtReason;
    Ref<GameObject> btnRetry;
    Ref<PopupManager> popupManager;
    Template BookStoreBox;
    Ref<GridLayout> gridLayoutGroup;
    std::array<SpritePtr, 4> bgImgs;  ///< Level 1 first.
    Ref<SpriteRenderer> bgImg;
    int level = 0;
    /// Raised whenever the selected child's book may have changed.
    Event<> bookChanged;

    void LoadProducts();
    void NetController_ProductsComp(const Answer& o);
    void SetContent();
    void LayoutAddItem(int num, GameObject& item);
    void Bb_MyOnClick(GameObject& g);
    void NetController_ChildEditComp(const Answer& o);

protected:
    void Start() override;

private:
    void Explain(const char* reason, bool mayRetry);
    void SetBook(const std::string& book);
    void MarkCurrentBook();

    std::string bookBefore_;
};

}  // namespace pemby::PembyNook
