// The dinosaur run: jump over every hurdle, and at the fruit that answers the question under the track.

#include "support/play/Questions.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

constexpr Vec2 kRunner{0.45f, -1};
constexpr Vec2 kButton{9, -3};

/// Whether it is near enough for a jump that comes late to be in the air when it arrives.
bool IsDue(const Moving& item) {
    const float seconds = item.TimeToReach(Child::At(kRunner).x) - kReactionTime;
    return seconds > 0.2f && seconds < 0.8f;
}

std::vector<Shown> LookAhead(const Child& child) {
    const Rect lane = Child::Area({7, 0.6f}, {14, 5});
    std::vector<Shown> items = child.Pictures(lane);
    for (const Seen& seen : child.Look()) {
        if (seen.picture == "rock" || seen.picture == "log" || seen.picture == "bones") items.push_back({seen, ""});
    }
    return items;
}

void Play(Child& child) {
    const Likeness likeness = LikenessOf(child, {{"STUDY", Likeness::Anything},
                                                 {"PRACTICE", Likeness::Anything},
                                                 {"BLANK_PHONICS", Likeness::FirstLetter},
                                                 {"PHONICS_IMAGE", Likeness::FirstLetter},
                                                 {"IMAGE_PHONICS", Likeness::FirstLetter},
                                                 {"BLANK_PHONICS_M", Likeness::SecondLetter},
                                                 {"BLANK_PHONICS_E", Likeness::LastLetter}});
    child.expect.allCandies = child.lesson.variant != "STUDY";
    for (;;) {
        child.Wait(0.2f);
        for (const Moving& item : Track(child, [&] { return LookAhead(child); })) {
            if (!IsDue(item)) continue;
            const bool isHurdle = item.word.empty();
            const bool isRight = IsAlike(likeness, ReadQuestion(child, Child::Area({-0.6f, -3.7f}, {6, 2})), item.word);
            if (!isHurdle) child.Note(Child::Moment::Question);
            // Where every fruit is right, the mistake is to run into a hurdle.
            const bool errs = child.OwesMistake() && (isHurdle ? likeness == Likeness::Anything : !isRight);
            const int growls = child.TimesHeard("growl");
            if (isHurdle ? !errs : isRight ? !child.OwesMistake() : errs) TapLate(child, Child::At(kButton));
            child.Wait(0.9f);
            if (errs) child.WaitUntil([&] { return child.TimesHeard("growl") > growls; }, 1);
            if (child.TimesHeard("growl") == growls) break;
            if (!errs) throw std::runtime_error("a well-timed move was punished");
            child.NoteMistake();
            break;
        }
        if (child.Things("cave").empty()) continue;
        child.Wait(2.5f);
        child.Note(Child::Moment::End);
    }
}

const PlayerEntry kEntry("JumpTouch", Play);

}  // namespace
}  // namespace pemby
