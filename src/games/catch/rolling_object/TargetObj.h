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
    bool IsObstacle() const { return objtype == Catch::ObjType::Obstacle; }
    /// An empty seat stays harmless. Either way it drops a `reAni` that is due, which would undo a later answer.
    void SetArmed(bool armed);
    void reAni();
    void playWordSound();

protected:
    void OnContact(const std::string& other) override;

private:
    void HitObstacle();
    void HitWord();
};

}  // namespace pemby::RollingObject
