/*
 * Moves a game from round to round, and gives the games with a dark opening screen their fade and
 * delayed call. In child mode StepOn raises the index and sets the round up directly. In teacher
 * mode the buttons move the counter instead, and the index follows through SetGame.
 */
#include "games/quest/common/RoundStepping.h"

#include "kit/rounds/EndingEffect.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Quest {

void FadeInGame::DelayedCall(float delay, Function call) {
    _callBack = std::move(call);
    Invoke(&FadeInGame::ReturnCallFunc, delay);
}

void FadeInGame::EndingEffectShow() {
    EndingEffect::instance->ShowEffect();
}

void FadeInGame::FadeOutBlackScreen(float delay, Function onClear) {
    constexpr float kFadeTime = 1;
    Tweens::Fade(*blackScreenObj, 0, kFadeTime).SetDelay(delay).OnComplete(Bind([this, onClear = std::move(onClear)] {
        blackScreenObj->Object().SetActive(false);
        backCanvas->SetActive(false);
        onClear();
    }));
}

void RoundStepper::CountRounds(const RoundSteppingGame& game, int rounds) {
    maxQuest = rounds;
    if (!game.IsTeacherMode()) return;
    _countManager->SetMaxCount(rounds);
    _countManager->Object().SetActive(true);
}

void RoundStepper::SetGame(int count) {
    if (count != currentRound) {
        // With currentRound at 2, a count of 5 leads to 3 and a count of 1 leads to 1.
        currentRound += count < currentRound ? -1 : 1;
        SetRound();
    }
    Log::Info("currentRound:{}({}), _count:{}({})", currentRound, maxQuest, count, _countManager->maxCount());
}

void RoundStepper::StepOn(const RoundSteppingGame& game) {
    if (game.IsTeacherMode()) return OnMaterialNextRoundDown();
    ++currentRound;
    SetRound();
}

void RoundStepper::OnMaterialNextRoundDown() {
    // Tested before LeaveRound, so that a press on the last question leaves the running round
    // alone.
    if (_countManager->count() >= _countManager->maxCount()) return Log::Info("Last Question");
    LeaveRound();
    _countManager->NextCount();
}

void RoundStepper::OnMaterialPrevRoundDown() {
    if (_countManager->IsMin()) return Log::Info("First Question");
    LeaveRound();
    _countManager->PrevCount();
}

void RoundStepper::OnMaterialRePlayDown() {
    // Zeroed first, so that SetGame with a count of 1 is a move, and sets the round up again, even
    // if round 1 was current.
    currentRound = 0;
    _countManager->SetCount(Count::minCount());
}

}  // namespace pemby::Quest
