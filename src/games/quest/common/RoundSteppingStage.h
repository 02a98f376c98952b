// The wiring that the stages of the round-stepping games share.
#pragma once

#include "games/quest/common/RoundStepping.h"
#include "kit/stage/GameStage.h"

namespace pemby::Quest {

/// The mode, the answer sounds, the counter, which is switched off, and the teacher's buttons.
void WireRounds(GameStage& stage, const Settings& settings, RoundSteppingGame& game, RoundStepper& quest);

/// It lies under the top bar, so that the back button leads out even if the game never starts.
void AddBlackScreen(GameStage& stage, FadeInGame& game);

}  // namespace pemby::Quest
