// The way through the phonics viewer: from the lobby of letters, by three pictures, to the carousel.
#pragma once

#include "games/choice/common/ScreenMatch.h"
#include "games/choice/common/WordListUI.h"
#include "games/choice/flash_card_phonics/MainImageController.h"

namespace pemby::FlashCardPhonics {

class LobbyManager : public Component {
public:
    Template phonicsImageObj;  ///< One letter's button. Its first image shows the letter, and carries the button.
    std::vector<Ref<Image>> phonicsImages;
    Ref<Image> reviewPhonicsImage;

    /// Says the letter whose lobby picture is that of `image`.
    void PlayPhonicsSound(const Image& image) const;

protected:
    void Start() override;
};

/// The three pictures that open the carousel.
class ViewItemController : public Component {
public:
    Ref<GameObject> viewPanel;
    /// Their objects are named "Image1" to "Image3", after the word that each shows.
    std::array<Ref<Image>, 3> imageButtons;
    Ref<MainImageController> mainImageController;

    void SetViewInfo() const;
    void OnClickViewButton(const GameObject& object) const;
};

class UIManager : public Choice::ScreenMatch {
public:
    Ref<LobbyManager> lobbyManager;
    Ref<GameObject> lobbyPanel;
    Ref<GameObject> viewPanel;
    Ref<ViewItemController> viewItemController;
    Ref<MainImageController> mainImageController;
    Ref<Choice::Strip> wordListUI;

    /// `button` is named after its letter.
    void OnClickMenuButton(GameObject& button) const;
    void OnClickRefreshButton() { lobbyPanel->SetActive(true); }
    void ArrowButtonClick(bool isClick) const { wordListUI->ArrowButtonClick(isClick); }
};

/// The strip of letters, last letter first. A drag on it or a choice from it closes it.
class WordListUI : public Choice::Strip {
public:
    Ref<UIManager> uiManager;

protected:
    void Start() override;
};

}  // namespace pemby::FlashCardPhonics
