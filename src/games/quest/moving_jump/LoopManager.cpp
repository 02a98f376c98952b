/*
 * Scrolls a lane's water from two pieces. Start lays both and picks one random speed for them;
 * Update moves them together and swaps their roles once the lower has run out.
 */
#include "games/quest/moving_jump/LoopManager.h"

#include "games/quest/moving_jump/Course.h"
#include "platform/core/Random.h"

namespace pemby::Moving_jump {
namespace {

constexpr float kPieceLength = 9.5f;
/// The world height at which a piece has run out.
constexpr float kPieceEnd = -9.4f;

// Units a second.
constexpr float kSlowest = 2;
constexpr float kFastest = 5;

}  // namespace

GameObject& LoopManager::AddPiece(float y) {
    GameObject& piece = Object().Instantiate(loopSp);
    piece.localPosition = {Course::kLanePieceX, y};
    return piece;
}

void LoopManager::Start() {
    cloneA = AddPiece(0);
    cloneB = AddPiece(kPieceLength);
    speed = Random::Range(kSlowest, kFastest);
}

void LoopManager::Update() {
    if (!isLoop) return;
    cloneA->localPosition.y -= speed * Time::Delta();
    cloneB->localPosition.y -= speed * Time::Delta();
    if (cloneA->Position().y > kPieceEnd) return;
    cloneA->Destroy();
    // The upper piece becomes cloneA, the one tested from now on, and the new piece takes its
    // place in cloneB.
    cloneA = std::exchange(cloneB, AddPiece(kPieceLength));
}

}  // namespace pemby::Moving_jump
