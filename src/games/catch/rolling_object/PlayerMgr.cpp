/*
 * Moves the walker and plays its animations for the outcome of a contact. A wrong one runs as a
 * timed chain: `chackAni` starts the flight to `outPoint`, `playOut` plays the fall 0.3 s later,
 * and `rePlay` reopens the round another 1.5 s after that. `PS` is Crash from the contact until
 * `rePlay` or `Recall`.
 */
#include "games/catch/rolling_object/PlayerMgr.h"

#include "games/catch/rolling_object/GameManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"

namespace pemby::RollingObject {
namespace {

// Seconds.
constexpr float kFlightTime = 1;
constexpr float kStartledTime = 0.3f;
constexpr float kKnockedOutTime = 1.5f;
constexpr float kWalkOffTime = 2;

}  // namespace

void PlayerMgr::OnCreate() {
    cha->Get<Collider>()->onEnter += Bind([this](Collider& other) {
        if (!isChack || other.Object().name != kHammer) return;
        Log::Info("장애물 입니다.");
        GameManager::inst->KnockOut();
    });
}

void PlayerMgr::Start() {
    Log::Info("StartStartStart");
}

void PlayerMgr::chackAni(bool right) {
    Log::Info("PlayerMgr chackAni :{}", right);
    PS = Catch::PlayerState::Crash;
    if (right) return animator->SetTrigger("cIdle");
    // A move still under way would pull `cha` towards another point during the flight.
    Tweens::Kill(*cha);
    Tweens::LocalMove(*cha, outPoint, kFlightTime);
    Invoke(&PlayerMgr::playOut, kStartledTime);
}

void PlayerMgr::playOut() {
    animator->SetTrigger("cFail");
    Log::Info("PlayerMgr animator : cFail");
    Invoke(&PlayerMgr::rePlay, kKnockedOutTime);
}

void PlayerMgr::rePlay() {
    Log::Info("PlayerMgr rePlay :-----");
    PS = Catch::PlayerState::Action;
    GameManager::inst->chackAni(false);
    // The state is READY while the flight back still has its full second to go.
    GameManager::inst->SetGameState(GameState::READY);
    Tweens::LocalMove(*cha, defPoint, kFlightTime);
}

void PlayerMgr::playerEnd() {
    Tweens::LocalMove(*cha, endPoint, kWalkOffTime)
        .SetEase(Ease::InOutSine)
        .OnComplete(GameManager::inst->Bind(&GameManager::End));
}

void PlayerMgr::Recall() {
    // A `playOut` or `rePlay` still due would play the fall or reset the state after the walker is
    // back.
    CancelInvoke();
    Tweens::Kill(*cha);
    cha->localPosition = defPoint;
    PS = Catch::PlayerState::Action;
    isChack = false;
}

}  // namespace pemby::RollingObject
