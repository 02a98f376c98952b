#include "games/choice/common/HeldDrop.h"

#include "kit/teacher/MaterialUIManager.h"

namespace pemby::Choice {

void HeldDrop::Judge(GameObject& dropped, Callback<bool> judge) {
    if (!IsPaused()) return judge(false);
    dropped.takesPointer = true;
    dropped.GetOrAdd<HeldDrop>().judge_ = std::move(judge);
}

void HeldDrop::Release(GameObject& dropped) {
    if (auto* held = dropped.Get<HeldDrop>()) held->judge_ = {};
}

void HeldDrop::LateUpdate() {
    // Contacts are found in the physics step, which a frame of the pause has none of.
    if (judge_ && Time::Delta() > 0) std::exchange(judge_, {})(true);
}

}  // namespace pemby::Choice
