// The fishing game: decide to press when the right fish is in the middle of the ring, and so press late.

#include "support/play/Questions.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

/// Seconds from the middle of the ring within which a fish seems to be there.
constexpr float kJudgement = 0.12f;

void WatchForAFish(Child& child, Likeness likeness, float ring) {
    const Rect window = Child::Area({0, 2.4f}, {18, 1.5f});
    for (const Moving& fish : TrackWords(child, Child::Area({0, -2.6f}, {24, 1}))) {
        if (std::abs(fish.TimeToReach(ring)) > kJudgement) continue;
        const std::string asked = ReadQuestion(child, window);
        const bool meantRight = !child.OwesMistake();
        if (IsAlike(likeness, asked, fish.word) != meantRight) continue;
        if (meantRight) child.Note(Child::Moment::Question);
        const int wrongs = child.TimesHeard("wrong_");
        TapLate(child, child.Things("buoy").at(0).Centre());
        child.Wait(1.2f);
        if (meantRight && child.TimesHeard("wrong_") > wrongs) throw std::runtime_error(fish.word + " got away");
        return;
    }
}

void Play(Child& child) {
    const Likeness likeness = LikenessOf(child, {{"STUDY", Likeness::Anything},
                                                 {"PHONICS_IMAGE", Likeness::FirstLetter},
                                                 {"BLANK_PHONICS", Likeness::FirstLetter},
                                                 {"BLANK_PHONICS_M", Likeness::SecondLetter},
                                                 {"IMAGE_PHONICS", Likeness::Ending}});
    child.expect.mistake = child.expect.allCandies = likeness != Likeness::Anything;
    const float ring = child.Things("dashes").at(0).Centre().x;
    for (;;) WatchForAFish(child, likeness, ring);
}

const PlayerEntry kEntry("CatchBottom", Play);

}  // namespace
}  // namespace pemby
