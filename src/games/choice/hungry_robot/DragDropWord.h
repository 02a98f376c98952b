// A food box, which jumps into the character's mouth when it is tapped and is judged as it arrives.
#pragma once

#include "platform/draw/SpriteRenderer.h"

namespace pemby::HungryRobot {

class RobotControler;

class DragDropWord : public Component {
public:
    Ref<RobotControler> robotControler;
    Ref<SpriteRenderer> tempImage;  ///< What it holds.
    /// The child with all its looks. They go down the throat while the box itself waits at the mouth.
    Ref<GameObject> looks;

    /// Puts it back in its place at once.
    void SetGame();
    void OnPointerClick();
    void HideObject() { Object().SetActive(false); }

protected:
    void OnCreate() override;

private:
    Routine WatchFlight();
    bool AtMouth() const;
    void FinishFlight();
    void FlyHome(float delay);

    Vec2 firstPos;
    RoutineHandle flight;
};

}  // namespace pemby::HungryRobot
