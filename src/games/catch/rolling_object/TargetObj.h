// A seat of a wheel, with the word that rides in it.
#pragma once

#include "games/catch/common/RunnerTarget.h"

namespace pemby::RollingObject {

class TargetObj : public Catch::RunnerTarget {
public:
    Catch::ObjType objtype = Catch::ObjType::Target;
    bool isChack = false;  ///< Only an armed one reacts.

    void setWord(Word w) override;
    void removeWord();
    /// An empty seat stays harmless.
    void Arm() { isChack = objtype == Catch::ObjType::Obstacle || !word.name.empty(); }
    void reAni();
    void playWordSound();

protected:
    void OnContact(const std::string& other) override;

private:
    void HitObstacle();
    void HitWord();
};

}  // namespace pemby::RollingObject
