/*
 * Connects a round-stepping game to its stage: mode, counter, the teacher's three buttons and the
 * dark cover.
 */
#include "games/quest/common/RoundSteppingStage.h"

namespace pemby::Quest {

void WireRounds(GameStage& stage, const Settings& settings, RoundSteppingGame& game, RoundStepper& quest) {
    game.GPM = game.StandOn(stage, settings);
    quest._countManager = stage.AddCount(quest);
    // Stays off in child mode; in teacher mode CountRounds switches it on after giving it the
    // number of rounds.
    quest._countManager->Object().SetActive(false);
    stage.teacher.SetActions(quest.Bind(&RoundStepper::OnMaterialPrevRoundDown),
                             quest.Bind(&RoundStepper::OnMaterialRePlayDown),
                             quest.Bind(&RoundStepper::OnMaterialNextRoundDown));
}

void AddBlackScreen(GameStage& stage, FadeInGame& game) {
    game.backCanvas = stage.AddGameCanvas();
    game.blackScreenObj = AddCover(*game.backCanvas, Palette::kInk);
}

}  // namespace pemby::Quest
