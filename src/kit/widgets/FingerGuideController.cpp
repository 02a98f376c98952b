/*
 * Shows a swaying finger until the first press, for which a coroutine begun in Start waits before
 * it ends the tweens and switches the object off.
 */
#include "kit/widgets/FingerGuideController.h"

#include "kit/widgets/Scenery.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/motion/Tween.h"
#include "platform/scene/GameObject.h"

namespace pemby {

void FingerGuideController::Start() {
    StartCoroutine(HideAtFirstPress());
}

Routine FingerGuideController::HideAtFirstPress() {
    co_await Until([] { return Input::AnyDown(); });
    Tweens::Kill(Object());
    // Tweens may be tied to a component instead of the object, so these are ended too.
    for (const auto& component : Object().Components()) Tweens::Kill(*component);
    Object().SetActive(false);
}

void AddTapHint(GameObject& parent, Vec2 at, int order) {
    GameObject& finger =
        AddSprite(parent, "kit/ui/finger", {.at = at, .scale = 0.65f, .rotation = 25, .order = order}).Object();
    Sway(finger, {.move = {0.06f, -0.14f}, .swell = 0.07f, .period = 0.8f});
    finger.Add<FingerGuideController>();
}

}  // namespace pemby
