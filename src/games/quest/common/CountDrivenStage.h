// The wiring that the stages of all count-driven quest games need.
#pragma once

#include "games/quest/common/CountDriven.h"
#include "kit/stage/GameStage.h"

namespace pemby::Quest {

/// Gives `game` its mode, word list, overlay and answer sounds, and adds the counter that starts the rounds of
/// `rounds`. That is switched off until the words are loaded and the number of rounds is known.
inline Count& WireCountDriven(GameStage& stage, const Settings& settings, CountDrivenGame& game, Component& rounds) {
    game.VelmoGamePlayMode = game.StandOn(stage, settings);
    Count& counter = stage.AddCount(rounds);
    counter.Object().SetActive(false);
    return counter;
}

}  // namespace pemby::Quest
