// A machine in the scenery that goes to work whenever the game stands still.
#pragma once

#include "kit/widgets/IMoving.h"
#include "platform/motion/Animator.h"

namespace pemby {

class MachineController : public Component, public IMoving {
public:
    explicit MachineController(Animator& machine) : animator(machine) {}

    Ref<Animator> animator;

    void MoveStart() override { animator->Play("idle"); }
    void MoveStop() override { animator->Play("on"); }
};

}  // namespace pemby
