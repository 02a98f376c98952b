/*
 * Copies the stage's settings and sounds into a runner's manager, and builds the zone that targets
 * run into.
 */
#include "games/catch/common/RunnerStage.h"

#include "games/catch/common/RunnerTarget.h"

namespace pemby::Catch {

void WireRunner(GameStage& stage, TargetRunner& game, const Settings& settings) {
    game.isMaterial = settings.teacher;
    game.resourceJsonFile = settings.name;
    game.correctSoundEffect = stage.correctSounds;
    game.wrongSoundEffect = stage.wrongSounds;
    game.count = stage.AddCount(game);
}

void AddEndZone(GameObject& world) {
    // Targets learn of a contact by object name, so the name matters here.
    world.AddChild(kEndZone, {-15, 0}).Add<BoxCollider>(Vec2{1, 20});
}

}  // namespace pemby::Catch
