// The kit's own scenes.
#pragma once

namespace pemby::SceneNames {

constexpr const char* kLessonLobby = "GameSceneLobby";
constexpr const char* kLoading = "SceneLoadManager";
constexpr const char* kGameList = "GameLobby";
/// The game list again, under the name by which a game's own button asks for it.
constexpr const char* kGameMenu = "06_Game";
constexpr const char* kMainLobby = "mainLobby";

}  // namespace pemby::SceneNames
