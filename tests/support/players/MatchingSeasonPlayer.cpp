// The matching game: read the word on the sign, and tap the window that shows it.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Longer than a right answer and the next deal take.
constexpr float kRoundChange = 12;

void Play(Child& child) {
    const Rect windows = Child::Area({0, -2.5f}, {18, 1});
    for (;; child.Wait(0.3f)) {
        const std::vector<Shown> sign = child.Texts();
        if (sign.empty()) continue;
        child.Note(Child::Moment::Question);

        const std::string asked = " " + ToLower(sign.front().word) + " ";
        const bool wantsRight = !child.OwesMistake();
        for (const Shown& picture : child.Pictures(windows)) {
            const bool showsIt = (" " + ToLower(picture.word) + " ").find(asked) != std::string::npos;
            if (showsIt != wantsRight) continue;
            child.Tap(picture.Centre());
            for (const double end = child.Now() + kRoundChange; wantsRight && child.Now() < end; child.Wait(0.2f)) {
                if (child.Texts().empty()) break;
            }
            break;
        }
    }
}

const PlayerEntry kEntry("matchingSeason", Play);

}  // namespace
}  // namespace pemby
