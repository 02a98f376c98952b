// The ball: aimed while it is held, shot when it is let go, and put back after every shot.
#pragma once

#include "games/catch/shoot/ShootMg.h"
#include "platform/media/Audio.h"

namespace pemby::Shoot {

class Ball : public Component {
public:
    /// The name by which targets know its object.
    static constexpr const char* kName = "ball";

    float movSpeed = 6;  ///< Units a second.
    Ref<ShootMg> shootMg;
    float minWH = 0.6f;  ///< The scales between which it pulses in flight.
    float maxWH = 1.2f;
    float missY = 5;  ///< The height at which a shot has passed all targets.
    ClipPtr shootSound;

    /// Whether it is held still, rather than flying.
    bool isCk() const { return _isCk; }

    void BallDown();
    void BallUp();
    /// Ends the flight at a target, and comes back.
    void Rebound(bool right);

protected:
    void Start() override { startPosition = Object().localPosition; }
    void Update() override;

private:
    void Pulse();
    void SetSize(float scale);
    void PutAt(Vec2 position);
    Routine Bounce(bool right);
    Routine resetBall();

    Vec2 startPosition;
    Vec2 angle;  ///< The sideways drift of the shot, as a share of its speed.
    float curWH = 1;
    bool isUp = true;  ///< It is growing.
    bool _isCk = true;
};

}  // namespace pemby::Shoot
