#include "kit/widgets/FingerGuideController.h"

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
    for (const auto& component : Object().Components()) Tweens::Kill(*component);
    Object().SetActive(false);
}

}  // namespace pemby
