// The bird, which patrols the sky and flies to the box that was picked.
#pragma once

#include "games/choice/common/Study.h"

namespace pemby::Olympics::SkyBird {

/// Its points are in the world. The bird is drawn facing left, and is mirrored to face right.
class BirdController : public Component {
public:
    std::array<Vec2, 2> turnPosition;  ///< The left and the right end of the patrol, on either side of x = 0.
    /// For each box when it arrives facing right, then for each when it arrives facing left.
    std::array<Vec2, size_t{2} * kBoxes> successPosition;
    std::array<Vec2, kBoxes> failPosition;
    Ref<GameObject> birdTransform;
    Ref<Animator> birdAnimator;
    float birdSpeed = 4;  ///< Seconds for one leg of the patrol.
    Function onReturn;    ///< It has taken up its patrol again after a wrong answer.

    /// Starts a leg towards the far side, in place of any flight, and goes on from leg to leg.
    void BirdTurn();
    void SetDirection(Vec2 basePoint) const;
    void SetSuccessPosition(int selected, Function callback) const;
    void SetFailPosition(int selected, Function callback) const;
    void Stop() const;
    /// The event at the end of its "fail" state.
    void FailEnd();

private:
    bool FacesRight() const { return birdTransform->localScale.x < 0; }
    void Face(bool right) const { birdTransform->localScale.x = right ? -1 : 1; }
    void FlyTo(Vec2 point, Function callback) const;
    void Return();
};

}  // namespace pemby::Olympics::SkyBird
