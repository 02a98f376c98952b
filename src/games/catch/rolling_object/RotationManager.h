// A wheel, which turns while a round is open.
#pragma once

#include "games/catch/rolling_object/GameManager.h"

namespace pemby::RollingObject {

/// In a frame it turns by `speed` times its forces, in degrees about each axis.
class RotationManager : public Component {
public:
    /// Of its object, below a stage.
    static constexpr const char* kName = "CircleObj";

    float xForce = 0;
    float yForce = 0;
    float zForce = -0.1f;
    float speed = 2;
    bool isRot = true;

    void SetSpeed(float value) { speed = value; }

protected:
    void Update() override {
        const GameState state = GameManager::inst->gameState();
        if (!isRot || Time::Delta() == 0 || (state != GameState::READY && state != GameState::PLAY)) return;
        Object().tilt += Vec2{xForce, yForce} * speed;
        Object().rotation = std::fmod(Object().rotation + zForce * speed, 360.0f);
    }
};

}  // namespace pemby::RollingObject
