#include "games/catch/tap_raising/BgScrollMgr.h"

#include "platform/core/Random.h"

namespace pemby::TapRaising {
namespace {

/// Where the next zone is when the one before it has left the view.
constexpr float kHandOverX = -3.5f;

}  // namespace

void BgScrollMgr::Update() {
    if (GM->gameState() != GameState::PLAY) return;
    for (const Ref<GameObject>& zone : {Azone, Bzone}) zone->localPosition.x -= Speed * Time::Delta();
    if (Bzone->localPosition.x > kHandOverX) return;
    std::exchange(Azone, Bzone)->Destroy();
    Bzone = Object().Instantiate(Random::Pick(Zoons));
    Bzone->localPosition = {Azone->localPosition.x + kZoneWidth, yNum};
}

}  // namespace pemby::TapRaising
