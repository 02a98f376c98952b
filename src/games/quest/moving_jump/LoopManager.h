// The current that runs down a lane behind its tiles.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::Moving_jump {

/// Scrolls two pieces, one above the other, and lays a new one on top whenever the lower has run out.
class LoopManager : public Component {
public:
    Template loopSp;  ///< One piece, 9.5 units long.
    bool isLoop = false;

protected:
    void Start() override;
    void Update() override;

private:
    GameObject& AddPiece(float y);

    Ref<GameObject> cloneA;  ///< The lower.
    Ref<GameObject> cloneB;
    float speed = 0;  ///< Units a second.
};

}  // namespace pemby::Moving_jump
