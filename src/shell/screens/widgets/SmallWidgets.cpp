/*
 * Drives the pointer's look and objects that move or turn. The behaviours share no state; the ones
 * that run each frame work from the current pointer or from the time that has passed.
 */
#include "shell/screens/widgets/SmallWidgets.h"

#include "kit/AppWide.h"
#include "platform/core/Log.h"
#include "platform/draw/Camera.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

namespace pemby {

void MouseCursor::OnCreate() {
    KeepFirst(instance, *this);
}

void MouseCursor::Start() {
    if (!cursorTexture) return;
    // Rounded down to a whole pixel: a picture of 33 by 32 gets the hot spot (16, 16).
    const Vec2 centre{std::floor(cursorTexture->pixels.x / 2), std::floor(cursorTexture->pixels.y / 2)};
    Cursor::SetPicture(cursorTexture, hotSpotIsCenter ? centre : adjustHotSpot);
}

void MouseCursor2::OnCreate() {
    KeepFirst(instance, *this);
}

void MouseCursor2::Start() {
    Cursor::SetVisible(false);
}

void MouseCursor2::Update() {
    constexpr Vec2 kOffset{0.2f, -0.5f};  // Pixels.
    // The offset is added before the conversion, so it counts in pixels and not in world units.
    if (Camera::Main() && targetObject) targetObject->SetPosition(Screen::ToWorld(Input::PointerPosition() + kOffset));
}

void MovingObj::Update() {
    if (!Input::PointerDown()) return;
    const Vec2 pressed = Input::PointerWorld();
    Object().SetPosition(pressed);
    Log::Info("({:.1f}, {:.1f})", pressed.x, pressed.y);
}

void RotateAniUtil::Update() {
    constexpr float kDegreesASecond = 30;
    if (!isMov) return;
    // The limits are tested after the step, so the angle may pass one by a step: at speed 1, 19.9
    // plus 0.02 seconds gives 20.5, and the next frame turns back.
    nowAngle += movSpeed * Time::Delta() * (isAngleUp ? kDegreesASecond : -kDegreesASecond);
    if (nowAngle >= highAngle) {
        isAngleUp = false;
    } else if (nowAngle <= lowAngle) {
        isAngleUp = true;
    }
    Object().rotation = nowAngle;
}

}  // namespace pemby
