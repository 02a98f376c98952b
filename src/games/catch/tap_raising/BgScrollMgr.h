// The land below the flyer: zones of scenery that pass while the game is in play.
#pragma once

#include "games/catch/tap_raising/GameManager.h"

namespace pemby::TapRaising {

class BgScrollMgr : public Component {
public:
    static constexpr float kZoneWidth = 28;

    float Speed = 3;  ///< Units a second.
    float yNum = -2.5f;
    std::vector<Template> Zoons;
    Ref<GameObject> Azone;  ///< The one in view.
    Ref<GameObject> Bzone;  ///< The next.
    Ref<GameManager> GM;

protected:
    void Update() override;
};

}  // namespace pemby::TapRaising
