// A box with a word, or an obstacle, on its way past the flyer.
#pragma once

#include "games/catch/common/RunnerTarget.h"
#include "platform/motion/Animator.h"

namespace pemby::TapRaising {

class TargetObj : public Catch::RunnerTarget {
public:
    /// Where everything comes in.
    static constexpr float kEntryX = 12;

    Ref<Animator> animator;  ///< With the triggers "bOk" and "bIdle"; may be absent.
    Catch::ObjType objtype = Catch::ObjType::Target;
    Ref<SpriteRenderer> background;
    std::vector<SpritePtr> bgSprites;  ///< To pick the background from. Of several, the last is never picked.

    void setObjType(Catch::ObjType type) { objtype = type; }
    void MoveStop() const override;
    void reAni();

protected:
    void Start() override;
    void OnContact(const std::string& other) override;

private:
    void HitObstacle();
    void HitBox();
    void Trigger(std::string_view trigger) const;
};

}  // namespace pemby::TapRaising
