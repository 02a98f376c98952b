#include "games/catch/shoot/TargetObj.h"

#include "games/catch/shoot/Ball.h"
#include "games/catch/shoot/Beats.h"
#include "games/catch/shoot/GameManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"

namespace pemby::Shoot {
namespace {

struct Fall {
    float speed;
    Vec2 tilt;  ///< Degrees at each beat.
};
constexpr Fall kRightFall{5, {-4, -1}};
constexpr Fall kWrongFall{0.3f, {-1.5f, 0}};

}  // namespace

void TargetObj::Start() {
    velocity = {GameManager::inst->targetSpeed, 0};
}

void TargetObj::OnContact(const std::string& other) {
    if (other == Catch::kEndZone) Object().Destroy();
    // Only the first contact of a shot counts: the sound of a second would cancel what the first has scheduled.
    if (other == Ball::kName && !GameManager::inst->ball->isCk()) Hit();
}

void TargetObj::Hit() {
    Log::Info("hit : {}", word.name);
    GameManager& game = *GameManager::inst;
    const bool right = game.Accepts(word);
    game.chackAni(right);
    StartCoroutine(Topple(right));
    if (right) {
        Effects::Sparkle(Object());
        game.correctSoundEffect->PlayRandomSoundEffect(
            game.Bind([&game, answer = word] { Catch::Say(answer, game.Bind(&GameManager::Correct)); }));
    } else {
        game.wrongSoundEffect->PlayRandomSoundEffect(game.Bind(&GameManager::Wrong));
    }
}

Routine TargetObj::Topple(bool right) {
    const Fall fall = right ? kRightFall : kWrongFall;
    for (int beat = 0; beat < kBeats; ++beat) {
        // It falls along its own axis, which the tilt turns away from the eye.
        Object().localPosition.y -= fall.speed * Time::kStep * std::cos(Radians(Object().tilt.x));
        Object().tilt += fall.tilt;
        co_await Seconds(kBeat);
    }
    Log::Info("{} end target", right ? "correctAni" : "wrongAni");
}

}  // namespace pemby::Shoot
