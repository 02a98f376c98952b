// The runner, with its jumps, mishaps and run to the goal, and the sensor that tells it what comes next.
#pragma once

#include "platform/media/Audio.h"
#include "platform/motion/Animator.h"

namespace pemby::JumpTouch {

/// Its object is off until the manager starts the run.
class DinoController : public Component {
public:
    /// Where it runs on the spot.
    static constexpr float kHomeX = 0.45f;

    Ref<Animator> animator;  ///< On a child.
    Ref<Animator> tirano;    ///< The chaser, shown and hidden by its parent; may be empty.
    Ref<GameObject> goal;
    ClipPtr jumpSound;
    ClipPtr scarySound;
    bool run = true;      ///< Whether it leaves its place after a mishap and at the end.
    bool isQuiz = false;  ///< Whether the next jump is one to eat.

    bool isCorrect() const { return _isCorrect; }
    void SetIsCorrect(bool value);

    void Jump();
    void Crash(GameObject& crashObject);
    void Wrong(GameObject& crashObject);
    void PlayBack(const Ref<GameObject>& crashObject);
    Routine Restart();
    void GoalIn();
    /// Back to running on its spot at once, out of a mishap or the run to the goal.
    void Recall();

protected:
    void Start() override;

private:
    void ShowChaser(std::string_view state) const;
    void Stumble(std::string_view state) const;
    void Retreat(const Ref<GameObject>& crashObject, bool seen);
    void Reappear(std::string_view state) const;

    bool _isCorrect = false;
};

/// Needs a collider on its object, ahead of the runner.
class JumpTypeDetector : public Component {
protected:
    void OnCreate() override;
};

}  // namespace pemby::JumpTouch
