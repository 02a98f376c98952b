// The moment in which a game shows its name.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"

namespace pemby {

/// Moves on to the loading scene a little after the title animation has played.
class TitleSceneManager : public Component {
public:
    Ref<GameObject> animationObject;
    float addiontalTime = 1;    ///< Seconds after the animation.
    std::string nextSceneName;  ///< The game, when the title scene is started by itself.

    void MoveScene();

protected:
    void Start() override;
};

}  // namespace pemby
