// The one rule for a round that a game's content cannot make, and for content that makes no round at all.
#pragma once

#include <set>
#include <string_view>

#include "platform/scene/Component.h"

namespace pemby {

/// What a game does around a round that is passed over.
struct PassSteps {
    Function clear;  ///< Takes away what the round showed.
    Function next;   ///< In child mode: goes on to the next round.
    Function end;    ///< In child mode, after the last candy's place: the ending, as after the last candy.
};

/// There is one in every game scene, beside the candy row. A game tells it how many rounds its content makes and
/// passes over, through it, every round that the content cannot make.
class RoundPass : public Component {
public:
    static inline Ref<RoundPass> instance;

    /// With none, says at once that the word list cannot be played.
    void SetRounds(int rounds);
    /// A round, from 0, that the content cannot make: logged once with `why`, its candy's place kept empty, and what
    /// it showed cleared. In child mode the game goes on, or after the last place ends; in teacher mode the round
    /// stays until the teacher steps. A round that has gone by already is not passed over again in child mode. When no
    /// round at all can be made, the notice shows instead, and only the way back is left.
    void Pass(int round, bool teacher, std::string_view why, const PassSteps& steps);
    bool IsPassed(int round) const { return passed_.contains(round); }

    /// Says, once, that the word list cannot be played, and logs why. The back button still leads out.
    void ReportUnplayable(std::string_view why);
    bool Reported() const { return reported_; }

protected:
    void OnCreate() override { instance = this; }

private:
    bool NoneCanBeMade() const;

    std::set<int> passed_;
    int rounds_ = -1;  ///< Until the game has said.
    bool reported_ = false;
};

}  // namespace pemby
