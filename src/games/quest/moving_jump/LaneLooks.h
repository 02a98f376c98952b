// What helps a child to read a lane's tiles and to time the jump. None of it decides a landing.
#pragma once

#include "games/quest/moving_jump/AnswerManager.h"

namespace pemby::Moving_jump {

/// Draws the tile that is its object's parent: growing out of the distance, and fading at its end.
class Perspective : public Component {
public:
    explicit Perspective(float speed) : speed_(speed) {}

protected:
    void LateUpdate() override;

private:
    float speed_;
};

/// Lights its ring while a jump would land on a tile, be that the right one or not.
class AimLight : public Component {
public:
    explicit AimLight(AnswerManager& lane) : lane_(lane) {}

protected:
    void Update() override;

private:
    Ref<AnswerManager> lane_;
};

}  // namespace pemby::Moving_jump
