#include "games/quest/common/RoundSteppingStage.h"

namespace pemby::Quest {

void WireRounds(GameStage& stage, const Settings& settings, RoundSteppingGame& game, RoundStepper& quest,
                Function onReplay) {
    game.GPM = settings.teacher ? GamePlayMode::MATERIAL : GamePlayMode::GAME;
    game.resourceJsonFile = settings.name;
    game.materialPrefab = stage.teacher.canvas;
    game.wrongSoundEffect = stage.wrongSounds;
    game.correctSoundEffect = stage.correctSounds;
    quest._countManager = stage.AddCount(quest);
    quest._countManager->Object().SetActive(false);
    stage.teacher.SetActions(quest.Bind(&RoundStepper::OnMaterialPrevRoundDown), std::move(onReplay),
                             quest.Bind(&RoundStepper::OnMaterialNextRoundDown));
}

void AddBlackScreen(GameStage& stage, FadeInGame& game) {
    game.backCanvas = stage.AddGameCanvas();
    game.blackScreenObj = AddCover(*game.backCanvas, Palette::kInk);
}

}  // namespace pemby::Quest
