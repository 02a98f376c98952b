// The pieces that the stages of the runner games share.
#pragma once

#include "games/catch/common/TargetRunner.h"
#include "kit/stage/GameStage.h"

namespace pemby::Catch {

/// Gives a manager its mode, word list, answer sounds and counter. Add what must start before round 1 first.
void WireRunner(GameStage& stage, TargetRunner& game, const Settings& settings);

/// The zone in which targets end, beyond the left edge of the widest screen.
void AddEndZone(GameObject& world);

}  // namespace pemby::Catch
