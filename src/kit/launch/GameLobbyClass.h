// Launch requests, and the two scenes that make one from the play record.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/GameObject.h"

namespace pemby {

/// The book folder that a word list lies in: "L2B7" for "L2B7W4_Quiz". Nothing for a name without a "W".
std::optional<std::string> ResourceFolderOf(std::string_view jsonFileName);

/// Sets the launch state as if that game scene had been picked from the standalone list.
void PrepareTestRun(const std::string& scene);

/// Logs why a launch cannot go on, unloads its scenes and gives back the lesson screen, or else the standalone list.
void AbandonLaunch(std::string_view reason);

/// A request to start a game. Each row of the standalone list carries one.
class GameLobbyClass : public Component {
public:
    std::string loadTitleSceneName;  ///< Empty for a game without a title scene.
    std::string loadGameSceneName;
    std::string loadJsonFileName;

    /// On top of a lesson screen.
    void SceneStartTeaching() const;
    /// In place of the loaded scenes.
    void SceneStart() const;
    /// Starts the request that `clickedObject` carries as a test run, which returns to the active scene.
    static void OnClickButton(GameObject& clickedObject);
};

namespace PembyNook {

/// Starts the game of the play record's launch string on top of the lesson screen.
class GameSceneLobbyManager : public Component {
protected:
    void Start() override;
};

}  // namespace PembyNook

/// Starts that game by itself.
class GameDBManager : public Component {
protected:
    void Start() override;
};

}  // namespace pemby
