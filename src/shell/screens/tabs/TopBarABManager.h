// The bar above the tabs of the account flow: who is learning, the seven tabs, and the gate to the parents' page.
#pragma once

#include "platform/draw/Text.h"
#include "platform/ui/Button.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

class TopBarABManager : public Component {
public:
    using SceneOnClickEvent = Event<int>;

    std::vector<SpritePtr> levelbgsp;  ///< This and `charactersp` have one for each level, from level 1.
    Ref<Image> imgLevelBg;
    Ref<Text> txtNmae;
    Ref<Text> txtLevel;
    Ref<Text> txtBook;
    Ref<Image> character;
    std::vector<SpritePtr> charactersp;
    std::vector<Ref<Button>> btnsScene;  ///< This and the next by the number of the tab.
    std::vector<Ref<Image>> imgsSelectBtn;
    SceneOnClickEvent SceneOnClick;

    Ref<GameObject> keyPadPop;
    std::vector<Ref<Button>> btnsKeys;  ///< By their digit.
    Ref<Text> txtQuestion;
    Ref<Text> txtAnswer;

    /// The story tab only lights up for an account that has not finished the tutorial.
    void SceneBtnClick(int num);
    void SceneChange(int num);
    /// Shows the selected child, as far as there is one.
    void TopBarDataChange();
    /// For a developer: shows the next level's picture.
    void testbgch();

    /// Asks a multiplication that a young child cannot do.
    void KeyPadOpen();
    void KeyPadBtnClick(int num);
    void AnswerBack();
    void CloseKeyPad();
    void SceneParent();

protected:
    void Start() override;

private:
    void Highlight(int num);
    void ShowLevelAndBook(int level, int book);

    int tint = 0;
    int answer = 0;
    Content StoryEm;
};

}  // namespace pemby
