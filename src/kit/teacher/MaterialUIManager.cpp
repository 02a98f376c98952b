/*
 * Runs the teacher's menu: it slides the button list in and out, pauses the game through the time
 * scale, switches the music and leaves the game. The open and close operations differ in axis and
 * direction and share Slide, as the two pause operations share TogglePause. The time scale itself
 * is the record of a pause, which IsPaused reads back.
 */
#include "kit/teacher/MaterialUIManager.h"

#include "kit/AudioManager.h"
#include "kit/ReturnToLesson.h"
#include "kit/SceneNames.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"

namespace pemby {
namespace {

constexpr float kOpenTime = 0.5f;

}  // namespace

void MaterialUIManager::Slide(state to, Vec2 position, float seconds) {
    openState = to;
    openButton->SetActive(to == state::CLOSE);
    closeButton->SetActive(to == state::OPEN);
    // An earlier slide may still be running and would pull the list the other way. The new one
    // ignores the pause, because the menu must still move while the time scale is 0.
    Tweens::Kill(*menuList);
    Tweens::LocalMove(*menuList, position, seconds).IgnorePause();
}

void MaterialUIManager::OnClickOpen() {
    Slide(state::OPEN, {menuList->localPosition.x, 0}, kOpenTime);
}

void MaterialUIManager::OnClickClose(float closeTime) {
    Slide(state::CLOSE, {menuList->localPosition.x, -kSlide}, closeTime);
}

void MaterialUIManager::OnClickOpen_V() {
    Slide(state::OPEN, {0, menuList->localPosition.y}, kOpenTime);
}

void MaterialUIManager::OnClickClose_V(float closeTime) {
    Slide(state::CLOSE, {kSlide, menuList->localPosition.y}, closeTime);
}

void MaterialUIManager::OnClickMuteBtn(Image& btnImage) {
    isMute = TopBarManager::instance->ToggleMusic(isMute, btnImage, muteSprite);
}

void MaterialUIManager::TogglePause(Image& btnImage, std::string_view canvas) {
    constexpr std::array kButtons{"Prev Button", "Next Button", "Replay Button"};
    const bool pausing = !IsPaused();
    btnImage.sprite = pauseSprite[pausing ? 1 : 0];
    Time::SetScale(pausing ? 0 : 1);
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const GameObject* object =
            Object().GetScene().Root().Find(fmt::format("{}/Button List/{}", canvas, kButtons[i]));
        if (!object) continue;
        bool& interactable = object->Get<Button>()->interactable;
        // Saved per button, so a Next button that was already off stays off when the game resumes.
        // A change to `interactable` during the pause is overwritten by the saved value.
        if (pausing) interective[i] = interactable;
        interactable = !pausing && interective[i];
    }
}

void MaterialUIManager::OnClickExit() {
    // A game left while paused would otherwise hand a time scale of 0 to whatever runs next.
    Time::SetScale(1);
    const GameHistoryManager& run = *GameHistoryManager::instance;
    if (run.isTestMode) {
        Scenes::Load(SceneNames::kGameList);
    } else if (!run.isLesson) {
        Device::Current().Quit();
    } else {
        ReturnToLesson();
        AudioManager::Instance->StopBGM();
        AudioManager::Instance->StopEffAudio();
        AudioManager::Instance->StopEffMulAudio();
    }
}

}  // namespace pemby
