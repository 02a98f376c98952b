// The teacher's slide-out menu.
#pragma once

#include <array>

#include "platform/draw/Image.h"

namespace pemby {

/// The only thing that changes the time scale. The `_V` operations belong to the vertical layout.
class MaterialUIManager : public Component {
public:
    enum class state { OPEN = 0, CLOSE = 1 };

    static constexpr const char* kCanvas = "Material Canvas";
    static constexpr const char* kVerticalCanvas = "Material Canvas(vertical)";
    /// Canvas units: how far the menu slides, and so how thick it is.
    static constexpr float kSlide = 70;

    state openState = state::OPEN;
    Ref<GameObject> menuList;
    Ref<GameObject> openButton;
    Ref<GameObject> closeButton;
    std::array<SpritePtr, 2> muteSprite;   ///< Music on, music off.
    std::array<SpritePtr, 2> pauseSprite;  ///< Running, paused.

    void OnClickOpen();
    void OnClickClose(float closeTime);
    void OnClickOpen_V();
    void OnClickClose_V(float closeTime);
    void OnClickMuteBtn(Image& btnImage);
    void OnClickPause(Image& btnImage) { TogglePause(btnImage, kCanvas); }
    void OnClickPause_V(Image& btnImage) { TogglePause(btnImage, kVerticalCanvas); }
    void OnClickExit();

private:
    void Slide(state to, Vec2 position, float seconds);
    void TogglePause(Image& btnImage, std::string_view canvas);

    bool isMute = false;
    std::array<bool, 3> interective{};  ///< How the previous, next and replay buttons were before the pause.
};

/// Whether the teacher has paused the game.
inline bool IsPaused() {
    return Time::Scale() < 0.5f;
}

}  // namespace pemby
