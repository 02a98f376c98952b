// What the teacher's buttons do in the dinosaur run.
#pragma once

#include "platform/ui/Button.h"

namespace pemby::JumpTouch {

class UIManager : public Component {
public:
    Ref<GameObject> jumpPanel;
    Ref<Button> Prev;
    Ref<Button> Next;

    /// Leaves those buttons on that lead from that round to another.
    void RoundCheck(int round) const;
    /// Call it after the time scale has changed.
    void OnClickPause();
    void OnClickPrev() { Step(-1); }
    void OnClickNext() { Step(1); }

protected:
    void Start() override;

private:
    void Step(int rounds) const;
};

}  // namespace pemby::JumpTouch
