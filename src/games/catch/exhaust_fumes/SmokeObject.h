// A puff that carries a word along the path of its animation.
#pragma once

#include "games/catch/common/StreamItem.h"
#include "platform/motion/Animator.h"

namespace pemby::ExhaustFumes {

/// On the part of its animator's rig that moves.
class SmokeObject : public Catch::StreamItem {
public:
    Ref<SpriteRenderer> smokeSprite;
    Ref<Animator> animator;

    void SetWord(const Word& word);
    void Touched();
    /// Greys the smoke for a moment.
    void Incorrect();
    void EndIncorrect();
    void DestroySelf() { animator->Object().Destroy(); }

    void MoveStart() override { animator->speed = 1; }
    void MoveStop() override { animator->speed = 0; }

protected:
    void OnCreate() override { animator->On("DestroySelf", Bind(&SmokeObject::DestroySelf)); }
};

}  // namespace pemby::ExhaustFumes
