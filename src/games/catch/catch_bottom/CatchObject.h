// A fish that carries a word across the screen.
#pragma once

#include "games/catch/common/StreamItem.h"
#include "platform/motion/Animator.h"

namespace pemby::CatchBottom {

class CatchObject : public Catch::StreamItem {
public:
    std::vector<SpritePtr> catchSprites;  ///< Bodies to choose from.
    Ref<SpriteRenderer> body;
    Ref<Animator> animator;

    /// From now on it also watches for the mirror point of its present place, where it ends.
    void SetWord(Word word);
    void PlaySound();

    void MoveStart() override;
    void MoveStop() override;

protected:
    void OnCreate() override;

private:
    Routine LeaveAtMirrorPoint();
};

}  // namespace pemby::CatchBottom
