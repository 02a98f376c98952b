// The app-wide state of the game kit.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Scene.h"

namespace pemby {

/// Carries what a launch hands from scene to scene, and hosts the timed routines of `Utils`, which therefore outlive
/// every scene.
class Instance : public Component {
public:
    static inline Ref<Instance> instance;

    /// Swallows every tap while it is on.
    Ref<GameObject> bannedPannel;
    /// The object sits in a logo scene, which moves on to "mainLobby" by itself.
    bool isLogo = false;

    std::string jsonFileName;   ///< The word list of the game being started, without folder and extension.
    std::string nextSceneName;  ///< The game scene that the loading scene is to load.
    std::string prevSceneName;  ///< Where a standalone launch returns to.

    /// Raised when a word list cannot be loaded, just before the error reaches the game.
    Event<> contentFailed;

    // The state of `Utils::Invoke` and `Utils::ClickStart`.
    RoutineHandle invoco;
    RoutineHandle co;
    int clickNumber = 0;

    void SceneLoad(Scene& scene, LoadSceneMode mode);

protected:
    void OnCreate() override;
    void Start() override;

private:
    Routine Begin();
};

namespace CreateInstance {

/// The template "InstanceUtil": the state, its overlay and the sound player.
Instance& AddInstanceUtil(GameObject& parent);
/// Creates that object unless there is one.
void RunMethod();

}  // namespace CreateInstance
}  // namespace pemby
