// The teacher's bar of buttons that step the rounds.
#pragma once

#include <string>
#include <vector>

#include "kit/SceneNames.h"
#include "kit/rounds/Count.h"
#include "platform/media/Audio.h"

namespace pemby {

struct ButtonProperty {
    SpritePtr buttonImage;
    /// Without subscribers, the button does what its picture's name says: "Exit", "Replay", "Next" or "Prev".
    Event<> buttonMethod;
};

/// In its start step it gives the buttons below it, in order, the pictures and actions of `buttonProperty`.
class NavigationButtonManager : public Component {
public:
    std::string prevScene = SceneNames::kMainLobby;
    ClipPtr buttonClickSound;
    Color buttonColor;
    std::vector<ButtonProperty> buttonProperty;

    void Exit();
    void Replay() { Step(0); }
    void Next() { Step(1); }
    void Prev() { Step(-1); }

    /// The last of its buttons whose picture's name contains `buttonName`, or null.
    Button* GetButton(std::string_view buttonName) const;
    /// Gives a button that is shown another picture and action; an empty action is the one that the picture names.
    void ChangeButton(const SpritePtr& buttonImage, Function buttonMethod, int index);
    /// These two fill the records, and so count only before the start step.
    void AddButton(SpritePtr buttonImage, Function buttonMethod);
    void AddButtonArray(const std::vector<SpritePtr>& buttonImages, const std::vector<Function>& buttonMethods);
    /// The padding, cell size and spacing of the bar's grid.
    void SetButtonLayout(Insets position, Vec2 scale, Vec2 spacing);

protected:
    void Start() override;

private:
    Function BuiltInAction(const Sprite& picture);
    void Step(int rounds);

    std::vector<Ref<Button>> button;
    Ref<Count> count;
    size_t buttonNumber = 0;  ///< The record that `AddButton` fills next.
};

}  // namespace pemby
