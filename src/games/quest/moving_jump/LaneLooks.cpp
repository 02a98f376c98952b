/*
 * Shapes how a lane looks without touching its rules. The tile's parent does the moving, and its
 * looks are placed, scaled and faded from that height after the frame's updates. The ring
 * brightens while a tile of its lane passes.
 */
#include "games/quest/moving_jump/LaneLooks.h"

#include "games/quest/moving_jump/Course.h"

namespace pemby::Moving_jump {

void Perspective::LateUpdate() {
    constexpr float kHorizonY = 2.7f;
    constexpr float kFarScale = 0.45f;
    constexpr float kFadeTime = 0.3f;
    GameObject& looks = Object();
    const float y = looks.Parent()->Position().y;
    const float approach = Course::Approach(speed_);
    const float fromEnds = std::min(Course::kNearY + approach - y, y - Course::kTileEnd);
    looks.opacity = std::clamp(fromEnds / (speed_ * kFadeTime), 0.0f, 1.0f);
    const float far = std::clamp((y - Course::kNearY) / approach, 0.0f, 1.0f);
    looks.localScale = Vec2{1, 1} * Lerp(1.0f, kFarScale, far);
    // Eases toward the horizon: halfway out, 0.5 * 1.5 = 0.75 of the way from 1.9 to 2.7 gives
    // 2.5. Nearer tiles are drawn at their true height.
    looks.SetY(far > 0 ? Lerp(Course::kNearY, kHorizonY, far * (2 - far)) : y);
}

void AimLight::Update() {
    constexpr float kLitTime = 0.35f;  // Seconds before and after a tile's middle passes the ring's.
    constexpr float kDim = 0.4f;
    constexpr float kFadeRate = 8;
    GameObject& ring = Object();
    const bool lit = std::ranges::any_of(lane_->Object().Children(), [&](const GameObject* tile) {
        return std::abs(tile->Position().y - ring.Position().y) < lane_->setSpeed() * kLitTime;
    });
    ring.opacity = MoveTowards(ring.opacity, lit ? 1 : kDim, kFadeRate * Time::Delta());
}

}  // namespace pemby::Moving_jump
