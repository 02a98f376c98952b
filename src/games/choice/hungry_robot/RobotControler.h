// The hungry character: it opens its mouth, eats, and then cheers or spits the box out.
#pragma once

#include "platform/media/Audio.h"
#include "platform/motion/Animator.h"

namespace pemby::HungryRobot {

/// Shares its object with the character's animator, whose events carry a round to its end.
class RobotControler : public Component {
public:
    Ref<GameObject> robotMouth;
    Ref<GameObject> ending;  ///< Optional: shown in place of the usual celebration.
    ClipPtr superSound;      ///< Goes with `ending`.

    void InitGame();
    void CorrectAnswer();
    void WrongAnswer();
    void EndGame();

    /// A box has started to fly; and it has arrived.
    void BeginDrag();
    void EndDrag() { robotAnimator->Play("eat"); }

    void GoIdle() { robotAnimator->SetBool("goIdle", true); }
    void Wrong() { robotAnimator->Play("spip"); }

    // The animator's events.
    void AnimationEnd(const std::string& name);
    void ChangeAnimation(const std::string& name) { robotAnimator->Play(name); }
    void PlaySound(const std::string& clipName);

protected:
    void OnCreate() override;

private:
    void NextRound();

    Ref<Animator> robotAnimator;
};

}  // namespace pemby::HungryRobot
