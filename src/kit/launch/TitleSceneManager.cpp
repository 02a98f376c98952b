/*
 * Waits for the title animation and then brings in the loading scene, which reads the game's name
 * from Instance. In a lesson it loads on top and clears away the lobby and title by hand;
 * otherwise the load replaces everything.
 */
#include "kit/launch/TitleSceneManager.h"

#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/motion/Animator.h"

namespace pemby {

void TitleSceneManager::Start() {
    if (!animationObject) {
        Log::Info("[TitleSceneManagerTitle]의 [animationObject]를 넣어주세요");
        return;
    }
    const float animationTime = Ref<Animator>(animationObject->Get<Animator>())->Length();
    // An animation of 2.5 seconds with the default extra of 1 moves on after 3.5 seconds.
    Invoke(&TitleSceneManager::MoveScene, animationTime + addiontalTime);
}

void TitleSceneManager::MoveScene() {
    const bool hasNext = !Instance::instance->nextSceneName.empty();
    if (GameHistoryManager::instance->isLesson) {
        if (!hasNext) return;
        Scenes::Load(SceneNames::kLoading, LoadSceneMode::Additive);
        Scenes::Unload(SceneNames::kLessonLobby);
        // GameSceneLobbyManager::Start stored this name before it loaded the title.
        Scenes::Unload(GameHistoryManager::instance->TitleName);
    } else if (hasNext || !nextSceneName.empty()) {
        Scenes::Load(SceneNames::kLoading);
    } else {
        Log::Info("GameLobby 씬 부터 실행하고, CSV 파일을 확인해주세요");
    }
}

}  // namespace pemby
