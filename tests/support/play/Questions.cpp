#include "support/play/Questions.h"

#include "support/play/Tracking.h"

namespace pemby {

void TapFlyingAnswer(Child& child, Likeness likeness, Rect window, Rect lane) {
    constexpr float kLookAgain = 0.3f;
    constexpr float kAfterTap = 1.2f;
    /// So that a screenshot shows a stream.
    constexpr size_t kFullLane = 3;
    child.Wait(kLookAgain);
    const std::vector<Moving> flying = TrackWords(child, lane);
    const std::string asked = ReadQuestion(child, window);
    if (flying.size() < kFullLane || (asked.empty() && likeness != Likeness::Anything)) return;
    child.Note(Child::Moment::Question);
    for (const Moving& item : flying) {
        const bool moves = std::isfinite(item.TimeToReach(0));
        if (!moves || IsAlike(likeness, asked, item.word) == child.OwesMistake()) continue;
        const bool meantRight = !child.OwesMistake();
        const int wrongs = child.TimesHeard("wrong_");
        if (!TapAhead(child, item)) continue;
        if (meantRight && child.TimesHeard("wrong_") > wrongs) {
            throw std::runtime_error(item.word + " was judged wrong for " + asked);
        }
        child.Wait(kAfterTap);
        if (meantRight) child.Note(Child::Moment::Answer);
        return;
    }
}

}  // namespace pemby
