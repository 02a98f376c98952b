// The keeper of the farmyard, and the two buttons with which a child turns to him.
#pragma once

#include "kit/SoundEffect.h"
#include "platform/motion/Animator.h"

namespace pemby::Collect {

class Player : public Component {
public:
    Ref<Animator> animator;
    /// With it the intro ends by itself; without it, at the animator's event "EndIntro".
    Ref<GameObject> fishing;
    Ref<SoundEffect> wrongSounds;
    Event<> cheered;

    void Cheer();
    void Fail();
    void EndIntro();

protected:
    void Start() override;
};

/// Says the question again.
class Btn : public Component {
public:
    void OnPointerDown();
};

/// Hands the pen in.
class OKbutton : public Component {
public:
    void OnPointerDown();
    void BtnDown();
    void BtnUp();
};

}  // namespace pemby::Collect
