// The cat, and the ring of water in which its hook can catch.
#pragma once

#include "games/catch/catch_bottom/CatchObject.h"
#include "kit/SoundEffect.h"
#include "kit/rounds/Count.h"
#include "platform/physics/Collider.h"

namespace pemby::CatchBottom {

/// A catch is told by its animations: "catching" leads to `Cheer` or `Fail`, and both end in `ReadyReplay`.
class CatController : public Component, public ICount {
public:
    Ref<Animator> animator;
    Ref<SpriteRenderer> catchedSprite;  ///< The picture on the hooked fish, whose body is on the parent object.
    Ref<Text> catchedText;
    Ref<Animator> particle;
    ClipPtr oopsClip;
    Ref<SoundEffect> wrongSounds;
    Ref<SpriteRenderer> fishSprite;  ///< The fish that leaps back.

    void OnEnter(Collider& collider);
    void OnExit(Collider& collider);
    /// The catch button.
    void GoToCatch();

    void Cheer();
    void Fail();
    void ThrowBack() { animator->Play("throwing back"); }
    void ReadyReplay();
    void CallEndIntro();
    void ShowParticle();

    void SetGame(int round) override { ResetGame(round); }
    void ResetGame(int round);
    /// Takes every fish away.
    void ClearWater();

protected:
    void OnCreate() override;

private:
    void SetCandidate(CatchObject* item);

    bool isCorrect = false;        ///< The candidate answers the question.
    Ref<CatchObject> catchObject;  ///< The candidate: the last fish that entered the ring.
    bool isEnd = true;             ///< False once the last candy is given.
};

class CatchArea : public Component, public IMoving {
public:
    Ref<Animator> areaAnimator;
    Ref<CatController> catController;

    void MoveStart() override;
    void MoveStop() override;

protected:
    void OnCreate() override;
};

}  // namespace pemby::CatchBottom
