// A winged bubble with a word in it, and the zone in which bubbles end.
#pragma once

#include "games/catch/common/StreamItem.h"
#include "platform/motion/Animator.h"

namespace pemby::CatchTop {

class Player;

class CatchObject : public Catch::StreamItem {
public:
    std::vector<SpritePtr> catchSprites;  ///< Bubbles to choose from.
    Ref<GameObject> wordObject;           ///< Holds the picture and the text.
    /// Its trigger "pop" leads to `MoveToMouse` and `ActiveFalseBubble`; without an animator, delays do.
    Ref<Animator> animator;
    Template particle;  ///< The burst; may be empty.
    Ref<GameObject> bubble;
    Ref<GameObject> mouse;
    Ref<Player> playerScript;
    bool isLastObject = false;  ///< It ends the game when it reaches the `DestroyZone`.
    Ref<GameObject> bugWingL;
    Ref<GameObject> bugWingR;
    ClipPtr eatSound;
    int MiddleNum = 0;  ///< The letter that it shows; negative counts from the end.

    void SetWord(Word word);
    void OnTap();
    /// Tries to have it eaten.
    void touch();
    void MoveToMouse();
    void ActiveFalseBubble();
    void OnEnterToPlayer();

protected:
    void OnCreate() override;

private:
    void Replay() const;
    void Pop();
};

/// Needs a collider on its object.
class DestroyZone : public Component {
protected:
    void OnCreate() override;
};

}  // namespace pemby::CatchTop
