/*
 * Places a theme's moving props and gives each its own phase, so that copies of one picture do not
 * move in step.
 */
#include "games/choice/common/ThemeStage.h"

#include "kit/widgets/Scenery.h"

namespace pemby::Choice {

void ThemeArt::AddMovers(GameObject& world, const Movers& movers) const {
    constexpr float kDriftSpeed = -0.45f;
    constexpr float kFallSpeed = 0.7f;
    constexpr float kFallReach = 7.2f;
    // Multiples of it, less their whole part, spread evenly and never repeat.
    constexpr float kGoldenSection = 0.618f;

    for (int i = 0; i < movers.count; ++i) {
        // The first four phases are 0, 0.618, 0.236 and 0.854.
        const float phase = std::fmod(float(i) * kGoldenSection, 1.0f);
        GameObject& track = world.AddChild("Mover");
        const Vec2 at = movers.first + movers.step * float(i);
        GameObject& mover = AddSprite(track, Prop("mover"), {.at = at, .order = kBackdropOrder + 1}).Object();
        switch (movers.motion) {
            case Motion::Cross: Drift(mover, kDriftSpeed * (1 + phase)); break;
            case Motion::Float: Sway(mover, {.move = {0, 0.15f}, .turn = 5, .swell = 0.06f, .phase = phase}); break;
            case Motion::Swing: Sway(mover, {.turn = 5, .phase = phase}); break;
            case Motion::Fall:
                // Turned a quarter, so that drifting sideways is falling.
                track.rotation = -90;
                // In the turned track, local x runs down the view and local y across it. So `at.x`
                // picks the column, `at.y` is not used, and the phase sets the starting height:
                // 0.236 gives -3.8, above the middle.
                mover.localPosition = {(2 * phase - 1) * kFallReach, at.x};
                Drift(mover, kFallSpeed * (1 + phase / 2), kFallReach);
                Spin(mover, 60 * (phase - 0.4f));
        }
    }
}

}  // namespace pemby::Choice
