// The flyer, who rises for a moment at each tap and sinks in between.
#pragma once

#include "games/catch/common/TargetRunner.h"
#include "platform/motion/Animator.h"

namespace pemby::TapRaising {

class PlayerMgr : public Component {
public:
    /// Where it flies in from.
    static constexpr Vec2 kEntry{-9, 0};

    float yMax = 2.7f;
    float yMin = -3;
    Catch::PlayerState PS = Catch::PlayerState::Action;
    Ref<Animator> animator;         ///< With the triggers "cIdle" and "cFail", and the states "climb" and "cheer".
    Vec2 targetPosition{-4.5f, 0};  ///< Where it flies in to.

    void UpClick();
    void UpEnd() { _isJumping = false; }
    void chackAni(bool right);
    void rePlay();
    /// Gives the steering back after a contact.
    void Release();

protected:
    void Start() override { StartCoroutine(readyAni()); }
    void Update() override;

private:
    Routine readyAni();

    bool _isJumping = false;
    float _gravity = 3;
    float _posY = 0;
};

}  // namespace pemby::TapRaising
