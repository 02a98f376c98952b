// The way out of a game that runs on top of a lesson screen.
#pragma once

#include "kit/GameHistoryManager.h"
#include "kit/LessonHost.h"
#include "platform/scene/Scene.h"

namespace pemby {

/// Switches the lesson screen on again, which also stops the music, and unloads the game.
inline void ReturnToLesson() {
    LessonHost::current->SetSceneGameMode(false);
    Scenes::Unload(GameHistoryManager::instance->GameName);
}

}  // namespace pemby
