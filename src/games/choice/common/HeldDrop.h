// What a drop does while the teacher has paused the game.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::Choice {

/// In the teacher's pause nothing is judged, but a teacher may still drag. What is let go stays where it was let go,
/// where a finger can take it up again, and its drop is judged once time runs on, after the first step has found what
/// it touches there. Such a drop is never a mistake: what fits nothing only goes back.
class HeldDrop : public Component {
public:
    /// Calls `judge` at once with false, or in a pause later with true.
    static void Judge(GameObject& dropped, Callback<bool> judge);
    /// For a piece that is taken up again: the drop that it lay by is not judged.
    static void Release(GameObject& dropped);

protected:
    void LateUpdate() override;

private:
    Callback<bool> judge_;
};

}  // namespace pemby::Choice
