// The walker, who treads on the spot while the stage comes to it, and is sent flying by a wrong contact.
#pragma once

#include "games/catch/common/TargetRunner.h"
#include "platform/motion/Animator.h"

namespace pemby::RollingObject {

class PlayerMgr : public Component {
public:
    /// The name of what knocks it down in the scenery.
    static constexpr const char* kHammer = "hammerBg";

    Catch::PlayerState PS = Catch::PlayerState::Action;
    Ref<Animator> animator;  ///< With the triggers "cIdle", "cWalk" and "cFail", and the state "success".
    bool isChack = false;    ///< Only an armed one reacts to hammers.
    Ref<GameObject> cha;     ///< What moves; it has the collider.
    // Local positions of `cha`.
    Vec2 defPoint;
    Vec2 outPoint;
    Vec2 endPoint;

    void chackAni(bool right);
    void playOut();
    void rePlay();
    /// Walks off, and then ends the game.
    void playerEnd();
    /// Back to its place at once, whatever it was doing.
    void Recall();

protected:
    void OnCreate() override;
    void Start() override;
};

}  // namespace pemby::RollingObject
