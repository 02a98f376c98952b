// A picture that passes the goal. A right hit knocks it flat, and a wrong one only tips it.
#pragma once

#include "games/catch/common/Lesson.h"
#include "games/catch/common/RunnerTarget.h"

namespace pemby::Shoot {

class TargetObj : public Catch::RunnerTarget {
public:
    void WordSound() { Catch::Say(word); }

protected:
    void Start() override;
    void OnContact(const std::string& other) override;

private:
    void Hit();
    Routine Topple(bool right);
};

}  // namespace pemby::Shoot
