/*
 * Scrolls the current and the next stage to the left together while the state is PLAY or WAIT, and
 * decides the round once the current one is out of view. In PLAY that means the walk ended without
 * a contact, so it counts as wrong; in WAIT the next stage takes over and `Make` brings a new one.
 */
#include "games/catch/rolling_object/MoveManager.h"

#include "games/catch/rolling_object/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pemby::RollingObject {
namespace {

/// Where a stage has left the view.
constexpr float kGoneX = -16.2f;

}  // namespace

void MoveManager::Update() {
    GameManager& game = *GameManager::inst;
    const GameState state = game.gameState();
    if (state != GameState::PLAY && state != GameState::WAIT) return;
    for (const Ref<GameObject>& zone : {Azone, Bzone}) zone->localPosition.x -= xForce * speed * Time::Delta();
    if (Azone->localPosition.x > kGoneX) return;

    if (state == GameState::PLAY) {
        // The walk has met nothing.
        game.Wrong();
        game.SetGameState(GameState::READY);
    } else {
        Log::Info("다음스테이지 존 생성");
        // `Azone` and `Bzone` name the same stage from here until `Make` replaces `Bzone`.
        std::exchange(Azone, Bzone)->Destroy();
        Make();
        // Before the round, which may pass itself over at once.
        game.SetGameState(GameState::READY);
        game.count->NextCount();
    }
}

void MoveManager::Make() {
    Bzone = Object().Instantiate(Random::Pick(Zoons));
    Bzone->localPosition = kNextZoneAt;
    // The new current stage has scrolled along: from 16.5 it has come about 16.2 units in the
    // first round, so `ResetStage` returns it to about 0.3.
    RecordPositions();
}

void MoveManager::RecordPositions() {
    APosition = Azone->localPosition;
    BPosition = Bzone->localPosition;
}

void MoveManager::ResetStage() const {
    Log::Info("스테이지 위치를 초기화 합니다.");
    Azone->localPosition = APosition;
    Bzone->localPosition = BPosition;
}

}  // namespace pemby::RollingObject
