/*
 * Moves the flyer through three states: readyAni flies it in during Action, Update raises and
 * sinks it during Play, and a contact puts it in Crash. A wrong contact ends in a delayed rePlay,
 * which flies it in again, and a right one in Release, called by the game manager.
 */
#include "games/catch/tap_raising/PlayerMgr.h"

#include "games/catch/tap_raising/GameManager.h"
#include "platform/core/Log.h"

namespace pemby::TapRaising {
namespace {

using enum Catch::PlayerState;

// Shares of the gravity, in units a frame.
constexpr float kRise = 0.04f;
constexpr float kSink = 0.01f;
// Seconds.
constexpr float kRiseTime = 0.2f;
constexpr float kKnockedOutTime = 2;
constexpr float kEntryBeat = 0.05f;
/// Units at each beat of flying in.
constexpr float kEntryStride = 7 * Time::kStep;

}  // namespace

Routine PlayerMgr::readyAni() {
    Log::Info("PlayerMgr readyAni :");
    Vec2& at = Object().localPosition;
    for (at = kEntry; at != targetPosition;) {
        co_await Seconds(kEntryBeat);
        // A contact on the way in sets Crash, and the flight ends here.
        if (PS != Action) co_return;
        at = {MoveTowards(at.x, targetPosition.x, kEntryStride), MoveTowards(at.y, targetPosition.y, kEntryStride)};
    }
    PS = Play;
    _isJumping = false;
    _posY = at.y;
    Log::Info("readyAni  STOP");
}

void PlayerMgr::Update() {
    // The steps below are per frame and ignore the delta, so a stopped clock must be caught here.
    if (PS != Play || Time::Delta() == 0) return;
    if (_isJumping ? _posY < yMax : _posY > yMin) {
        // With a gravity of 3, a frame gives 0.12 up or 0.03 down.
        _posY += _gravity * (_isJumping ? kRise : -kSink);
        Object().localPosition.y = _posY;
    } else {
        _posY = _isJumping ? yMax : yMin;
    }
}

void PlayerMgr::UpClick() {
    _isJumping = true;
    Invoke(&PlayerMgr::UpEnd, kRiseTime);
    if (PS == Play) animator->Play("climb");
}

void PlayerMgr::chackAni(bool right) {
    Log::Info("PlayerMgr chackAni :{}", right);
    PS = Crash;
    if (right) {
        animator->Play("cheer");
    } else {
        animator->SetTrigger("cFail");
        Invoke(&PlayerMgr::rePlay, kKnockedOutTime);
    }
}

void PlayerMgr::rePlay() {
    Log::Info("PlayerMgr rePlay :-----");
    // Must be set before readyAni runs on, as it gives up in another state.
    PS = Action;
    animator->Rebind();
    animator->SetTrigger("cIdle");
    StartCoroutine(readyAni());
    GameManager::inst->objListAllDispose();
}

void PlayerMgr::Release() {
    // While rePlay is pending the flyer is knocked out, and flying in will restore Play.
    if (PS == Crash && !IsInvoking(&PlayerMgr::rePlay)) PS = Play;
}

}  // namespace pemby::TapRaising
