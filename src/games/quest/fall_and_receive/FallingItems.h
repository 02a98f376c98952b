// The two things that fall: a bubble with an answer, and a bomb. Each has a body and a collider on its object.
#pragma once

#include "kit/widgets/WordCard.h"
#include "platform/motion/Animator.h"

namespace pemby::FallAndReceive {

class BubbleItem : public Component {
public:
    std::vector<SpritePtr> _bgSprite;  ///< It wears one at random.
    Ref<SpriteRenderer> _BubbleSprite;
    Ref<WordCard> card;
    Function onBurst;

    std::string orderName;
    SpritePtr image;
    bool isTriger = false;  ///< A catch has kept it.

    void SetBubble() const;
    /// One that was kept stops, and stays a while.
    void Remove();
    void Clear();
    void OnExampleDown() const;

protected:
    void Start() override;
};

class Boom : public Component {
public:
    Ref<Animator> _boomAni;

    /// Goes off.
    void SetAniPlay();
    void Remove();

protected:
    void Start() override;
};

/// Holds the pattern from which the bombs are made.
class BoomControll : public Component {
public:
    Template _boomObj;
};

/// Holds the pattern from which the bubbles are made.
class BubbleControll : public Component {
public:
    Template _bubbleObj;
};

/// Stops a falling item where it is, and takes it out of the catcher's way.
void Halt(GameObject& item);

}  // namespace pemby::FallAndReceive
