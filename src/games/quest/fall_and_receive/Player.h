// The catcher, who steps from slot to slot under what falls.
#pragma once

#include "games/quest/fall_and_receive/FallingItems.h"
#include "platform/media/Audio.h"
#include "platform/physics/Collider.h"

namespace pemby::FallAndReceive {

/// Its object carries the collider that catches.
class Player : public Component {
public:
    std::vector<Ref<GameObject>> makePosition;
    Ref<Animator> _playAni;
    ClipPtr boomSound;

    void LeftPlayerMove() { StepTo(index - 1); }
    void RightPlayerMove() { StepTo(index + 1); }

protected:
    void Start() override;

private:
    void StepTo(int slot);
    void OnContact(Collider& other);
    void Stun(Boom& bomb);
    static void Catch(BubbleItem& bubble);
    void ResetMe();

    bool isAreYouOK = true;  ///< False while stunned.
    int index = 0;
};

}  // namespace pemby::FallAndReceive
