// The aiming arrow, which swings while the ball is held.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::Shoot {

/// Angles are degrees from straight up; positive ones point left.
class ShootMg : public Component {
public:
    float movSpeed = 50;  ///< Degrees a second.
    bool isMov = false;
    float nowAngle = 0;
    float lowAngle = -30;
    float highAngle = 30;

protected:
    void Update() override {
        if (!isMov) return;
        nowAngle += (isAngleUp ? movSpeed : -movSpeed) * Time::Delta();
        if (nowAngle >= highAngle || nowAngle <= lowAngle) isAngleUp = nowAngle <= lowAngle;
        Object().rotation = nowAngle;
    }

private:
    bool isAngleUp = false;
};

}  // namespace pemby::Shoot
