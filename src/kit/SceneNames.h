// The kit's own scenes.
#pragma once

namespace pemby::SceneNames {

constexpr const char* kLessonLobby = "GameSceneLobby";
constexpr const char* kLoading = "SceneLoadManager";
constexpr const char* kGameList = "GameLobby";
constexpr const char* kMainLobby = "mainLobby";

}  // namespace pemby::SceneNames
