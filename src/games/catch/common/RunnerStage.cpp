#include "games/catch/common/RunnerStage.h"

#include "games/catch/common/RunnerTarget.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"

namespace pemby::Catch {

void WireRunner(GameStage& stage, TargetRunner& game, const Settings& settings) {
    game.isMaterial = settings.teacher;
    game.resourceJsonFile = settings.name;
    game.correctSoundEffect = stage.correctSounds;
    game.wrongSoundEffect = stage.wrongSounds;
    game.count = stage.AddCount(game);
}

void AddEndZone(GameObject& world) {
    world.AddChild(kEndZone, {-15, 0}).Add<BoxCollider>(Vec2{1, 20});
}

void AddTapHint(GameObject& world, Vec2 at, int order) {
    GameObject& finger =
        AddSprite(world, "kit/ui/finger", {.at = at, .scale = 0.65f, .rotation = 25, .order = order}).Object();
    Sway(finger, {.move = {0.06f, -0.14f}, .swell = 0.07f, .period = 0.8f});
    finger.Add<FingerGuideController>();
}

}  // namespace pemby::Catch
