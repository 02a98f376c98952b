// Small behaviours that a screen attaches to its objects.
#pragma once

#include "platform/draw/Sprite.h"
#include "platform/scene/GameObject.h"

namespace pemby {

/// Spins its object, counter-clockwise.
class LoadingCircle : public Component {
public:
    float rotateSpeed = 200;  ///< Degrees a second.

protected:
    void Update() override { Object().rotation += rotateSpeed * Time::Delta(); }
};

/// Gives the mouse pointer a picture for the rest of the run.
class MouseCursor : public Component {
public:
    static inline Ref<MouseCursor> instance;

    SpritePtr cursorTexture;
    bool hotSpotIsCenter = false;
    Vec2 adjustHotSpot;  ///< Pixels from the picture's top left.

protected:
    void OnCreate() override;
    void Start() override;
};

/// Hides the mouse pointer for the rest of the run, and lets an object follow it instead.
class MouseCursor2 : public Component {
public:
    static inline Ref<MouseCursor2> instance;

    Ref<GameObject> targetObject;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
};

/// Moves its object to wherever the screen is pressed.
class MovingObj : public Component {
protected:
    void Update() override;
};

/// Swings its object between two angles.
class RotateAniUtil : public Component {
public:
    float movSpeed = 1;  ///< 1 is 30 degrees a second.
    bool isMov = false;
    float nowAngle = 0;
    bool isAngleUp = false;
    float lowAngle = -10;
    float highAngle = 20;

protected:
    void Start() override { Object().rotation = 0; }
    void Update() override;
};

}  // namespace pemby
