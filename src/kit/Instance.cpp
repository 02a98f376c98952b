/*
 * Builds the app-wide object with its state, tap overlay and sound player, and silences the sound
 * whenever the main lobby loads. `RunMethod` creates it under the persistent scene unless an
 * `Instance` is found.
 */
#include "kit/Instance.h"

#include "kit/AppWide.h"
#include "kit/AudioManager.h"
#include "kit/SceneNames.h"
#include "platform/draw/Image.h"
#include "platform/ui/Canvas.h"

namespace pemby {

void Instance::OnCreate() {
    KeepFirst(instance, *this);
}

void Instance::Start() {
    StartCoroutine(Begin());
}

Routine Instance::Begin() {
    constexpr float kLogoSettles = 0.1f;
    constexpr float kLogoStays = 0.9f;
    if (isLogo) co_await Seconds(kLogoSettles);
    // In a logo scene this happens after 0.1 seconds and the lobby is requested 0.9 seconds later,
    // so the handler is already in place for that load.
    Scenes::SceneLoaded() += Bind(&Instance::SceneLoad);
    if (!isLogo) co_return;
    co_await Seconds(kLogoStays);
    Scenes::Load(SceneNames::kMainLobby);
}

// The overlay needs no new camera: a canvas follows whichever is the main one.
void Instance::SceneLoad(Scene& scene, LoadSceneMode) {
    if (scene.Name() != SceneNames::kMainLobby) return;
    AudioManager::Instance->AudioClear();
    AudioManager::Instance->StopBGM();
}

Instance& CreateInstance::AddInstanceUtil(GameObject& parent) {
    GameObject& object = parent.AddChild("InstanceUtil");
    auto& state = object.Add<Instance>();
    object.Add<AudioManager>();
    state.bannedPannel = AddCanvas(object, "Banned Pannel", CanvasOrder::kLoading).Object();
    // The cover is clear, so the overlay blocks taps without being seen; it starts switched off.
    AddCover(*state.bannedPannel, Palette::kClear);
    state.bannedPannel->SetActive(false);
    return state;
}

void CreateInstance::RunMethod() {
    if (Scenes::FindFirst<Instance>()) return;
    Scenes::Persistent().Root().Instantiate(
        [](GameObject& parent) -> GameObject& { return AddInstanceUtil(parent).Object(); });
}

}  // namespace pemby
