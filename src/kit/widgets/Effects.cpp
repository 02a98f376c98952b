/*
 * Plays short effects on game objects and builds a confetti shower that has no end of its own. The
 * tweened effects hand their motion to Tweens and return at once, while it plays on. The confetti
 * uses no tween: its pieces are posed frame by frame through Drift and Spin. Stars and confetti
 * take their colours in turn from one list.
 */
#include "kit/widgets/Effects.h"

#include "kit/rounds/TopBarManager.h"
#include "kit/widgets/Scenery.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scene.h"

namespace pemby::Effects {
namespace {

constexpr std::array kPartyColors{Palette::kSun,  Palette::kPink,  Palette::kSky,
                                  Palette::kLeaf, Palette::kCoral, Palette::kViolet};

}  // namespace

void Sparkle(GameObject& object, Vec2 offset, float radius) {
    constexpr int kSparks = 14;
    constexpr float kFlightTime = 0.6f;
    constexpr int kOrder = CanvasOrder::kControls - 1;
    const Vec2 centre = object.Position() + offset;
    for (int i = 0; i < kSparks; ++i) {
        const bool star = i % 2 == 0;
        const float angle = 2 * kPi * float(i) / kSparks;
        // Even sparks are stars and fly the full radius, odd ones three quarters of it, which
        // makes two rings. They start at 40% of the way: with radius 1.8 a star goes from 0.72 to
        // 1.8.
        const Vec2 way = Vec2{std::cos(angle), std::sin(angle)} * radius * (star ? 1.0f : 0.75f);
        GameObject& spark = object.GetScene().Add("Spark", centre + way * 0.4f);
        spark.localScale = {};
        AddSprite(spark, star ? "kit/ui/star" : "kit/ui/sparkle",
                  {.scale = radius * 0.26f,
                   .rotation = Degrees(angle),
                   .order = kOrder,
                   .color = star ? kPartyColors[size_t(i / 2) % kPartyColors.size()] : Palette::kSun});
        spark.Add<Particle>();
        Tweens::Move(spark, centre + way, kFlightTime).SetEase(Ease::OutCubic);
        // Waits 0.4 s and lasts 0.2 s, so the fade ends together with the flight.
        Tweens::Fade(spark, 0, kFlightTime / 3).SetDelay(kFlightTime * 2 / 3);
    }
}

void PopIn(GameObject& object, float scale, float delay) {
    constexpr float kPopTime = 0.35f;
    object.SetActive(true);
    // Set before the tween, or the active object would show at its old size during the delay.
    object.localScale = {};
    Tweens::Scale(object, scale, kPopTime).SetEase(Ease::OutBack).SetDelay(delay);
}

void Wiggle(GameObject& object) {
    constexpr float kWiggleTime = 0.5f;
    constexpr float kDegrees = 8;
    constexpr float kSwings = 2.5f;
    Tweens::Value(object, 0, 1, kWiggleTime, [&object](float t) {
        // The factor 1 - t lets the swing die out: 8 * 0.9 = 7.2 degrees at t = 0.1, and 0 at the
        // end.
        object.rotation = kDegrees * (1 - t) * std::sin(2 * kPi * kSwings * t);
    }).SetEase(Ease::Linear);
}

void AddConfetti(GameObject& parent, Vec2 area, int order) {
    constexpr size_t kPieces = 54;
    constexpr std::array kShapes{"kit/ui/confetti", "kit/ui/confetti", "kit/ui/star", "kit/ui/confetti",
                                 "kit/ui/heart"};
    // Turned a quarter, so that drifting sideways is falling.
    GameObject& shower = parent.AddChild("Confetti");
    shower.rotation = -90;
    Dice dice(kPieces);
    for (size_t i = 0; i < kPieces; ++i) {
        // Within the turned shower x runs down and y across, so the height of the area goes with
        // x. Across, the pieces are evenly spaced.
        const Vec2 at{dice.Range(-0.5f, 0.5f) * area.y, (float(i) / kPieces - 0.5f) * area.x};
        GameObject& piece = AddSprite(shower, kShapes[i % kShapes.size()],
                                      {.at = at,
                                       .order = order,
                                       .color = kPartyColors[i % kPartyColors.size()],
                                       .fit = Vec2{1, 1} * dice.Range(0.25f, 0.42f)})
                                .Object();
        // Half the height as reach brings a piece back in at the top once it has left the bottom.
        // Drift writes only x and Spin only the rotation, so both can pose one piece.
        Drift(piece, dice.Range(1.6f, 3.2f), area.y / 2);
        Spin(piece, dice.Range(-240.0f, 240.0f));
    }
}

}  // namespace pemby::Effects
