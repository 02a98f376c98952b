/*
 * Keeps a game going past rounds that cannot be made, and raises a single notice when nothing is
 * left to win. Pass records the round, clears it, gives up a place in the candy row of
 * TopBarManager, and then chooses between the notice, the next round and the ending.
 */
#include "kit/rounds/RoundPass.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby {

void RoundPass::SetRounds(int rounds) {
    rounds_ = rounds;
    if (rounds <= 0) ReportUnplayable("it makes no round");
}

void RoundPass::Pass(int round, bool teacher, std::string_view why, const PassSteps& steps) {
    const bool first = passed_.insert(round).second;
    if (!first && !teacher) return;
    if (first) Log::Warning("round {} cannot be made from this list, and goes by without a candy: {}", round + 1, why);
    if (steps.clear) steps.clear();
    TopBarManager& bar = *TopBarManager::instance;
    // A teacher can come back to a passed round, and a second SkipCandy would use up another
    // place, so a repeat only compares.
    const bool candiesRemain = first ? bar.SkipCandy() : bar.candyCount + bar.skipped() < bar.candyMax();
    if (NoneCanBeMade()) return ReportUnplayable("none of its rounds can be made");
    if (teacher) return;
    if (candiesRemain) {
        if (steps.next) steps.next();
    } else if (steps.end) {
        steps.end();
    }
}

// Where the candy row has places, it is all that a child can win: when all of it has been left empty, nothing can be.
bool RoundPass::NoneCanBeMade() const {
    const TopBarManager& bar = *TopBarManager::instance;
    const bool everyPlaceEmpty = bar.candyMax() > 0 && bar.candyCount == 0 && bar.skipped() >= bar.candyMax();
    // Covers a game without a candy row: with 4 rounds, the fourth different round passed makes
    // this true. Until SetRounds has run, rounds_ is -1 and this half stays false.
    return everyPlaceEmpty || (rounds_ > 0 && int(passed_.size()) >= rounds_ && bar.candyCount == 0);
}

void RoundPass::ReportUnplayable(std::string_view why) {
    if (std::exchange(reported_, true)) return;
    Utils::ReportUnplayable(Instance::instance->jsonFileName, why);
}

}  // namespace pemby
