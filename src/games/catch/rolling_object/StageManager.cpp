/*
 * Holds what one stage asks and deals the round's words to the seats of its wheel. Obstacles keep
 * their seat but get no word, while arming and disarming reach them too. A tap on the question is
 * passed on to the game manager.
 */
#include "games/catch/rolling_object/StageManager.h"

#include "games/catch/rolling_object/GameManager.h"
#include "platform/core/Log.h"

namespace pemby::RollingObject {

size_t StageManager::WordSeats() const {
    return size_t(
        std::ranges::count_if(targetObjs, [](const Ref<TargetObj>& target) { return !target->IsObstacle(); }));
}

void StageManager::SetStage(const Words& words) const {
    // `i` advances only at word seats: with an obstacle at index 1, seats 0, 2 and 3 get words 0,
    // 1 and 2.
    for (int i = 0; const Ref<TargetObj>& target : targetObjs) {
        target->setWord(target->IsObstacle() ? Word() : Catch::WordAt(words, i++));
    }
}

void StageManager::RemoveStage() const {
    Log::Info("RemoveStage :{}", targetObjs.size());
    for (const Ref<TargetObj>& target : targetObjs) target->removeWord();
}

void StageManager::SetIsChackNo() const {
    for (const Ref<TargetObj>& target : targetObjs) target->SetArmed(false);
}

void StageManager::SetIsChackReset() const {
    for (const Ref<TargetObj>& target : targetObjs) target->SetArmed(true);
}

void StageManager::ShowAsLetter() {
    questionImage->Object().SetActive(false);
    questionTxt->Object().SetActive(true);
    // The flag keeps a second call from doubling again: 0.9 becomes 1.8 and stays there.
    if (!std::exchange(showsLetter, true)) questionTxt->style.fontSize *= 2;
}

void StageManager::playQuizSound() {
    Log::Info("playQuizSound :");
    GameManager::inst->playQuizSound();
}

}  // namespace pemby::RollingObject
