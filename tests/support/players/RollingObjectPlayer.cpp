// The wheel game: press the button while the answer is coming down to the foot of the wheel and the hammer is at rest.
#include "platform/core/Strings.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

std::string Question(Child& child) {
    const Rect sign = Child::Area({-3, 2.15f}, {2.4f, 2.2f});
    if (const auto shown = child.Words(sign); !shown.empty()) return shown.front().word;
    child.Tap(sign.Centre());
    return child.LastSaid();
}

bool Answers(const Child& child, const std::string& word, const std::string& question) {
    const bool byLetter = Contains(child.lesson.variant, "PHONICS");
    return Alike(byLetter ? LetterAt(word, 0) : word, byLetter ? LetterAt(question, 0) : question);
}

bool HammerIsAtRest(const Child& child) {
    const std::vector<Seen> mallets = child.Things("mallet");
    return std::ranges::all_of(mallets, [](const Seen& mallet) { return std::abs(mallet.rotation) < 1; });
}

void Play(Child& child) {
    const Rect footOfWheel = Child::Area({3, -1.6f}, {1.8f, 1.6f});
    for (;; child.Wait(0.3f)) {
        const std::vector<Shown> seated = child.Pictures(footOfWheel);
        if (seated.empty() || !HammerIsAtRest(child)) continue;
        if (Answers(child, seated.front().word, Question(child)) == child.OwesMistake()) continue;
        child.Note(Child::Moment::Question);
        TapLate(child, child.Things("go").at(0).Centre());
        child.Wait(4);
    }
}

const PlayerEntry kEntry("RollingObject", Play);

}  // namespace
}  // namespace pemby
