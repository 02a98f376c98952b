// The frog or the penguin: its jumps, the tile under its feet, and its way from stage to stage.
#pragma once

#include <optional>

#include "kit/Word.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"

namespace pemby::Moving_jump {

/// Moves its own object, which needs a collider.
class PlayerControl : public Component {
public:
    Ref<Animator> _aniplayer;

    /// Jumps into the lane, if the round is open and the character has reached its stage.
    void OnPlayerClick();
    /// Has the landing judged.
    void QuestCheckWordConfirm();
    /// Jumps on from a right tile to the next stage.
    void NextRoundPos();
    /// Back to the round's stage after a fall.
    void ReposBack();
    /// Drops what the character was doing, and hops to the round's stage, one stage a second.
    void PlayerCheckPosition();

    void PlayerIdleAni();
    void PlayerJumpAni();
    void PlayerSuccessAni();
    /// `ReposBack` follows.
    void PlayerFailAni();

protected:
    void OnCreate() override;

private:
    void OnContact(Collider& other);
    void OnContactEnd(Collider& other);
    void JumpTo(float x, Function onArrival);
    void HopTowardsRound();

    std::optional<Word> _trigerAnswerWord;  ///< Of the tile that the character touches.
    int currentIndex = 1;                   ///< The round on whose stage it stands, or is about to land.
    bool isWalking = false;
};

}  // namespace pemby::Moving_jump
