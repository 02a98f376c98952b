// The penalty game: kick when the picture that is asked for comes to where the arrow points.
#include "support/play/Tracking.h"

namespace pemby {
namespace {

constexpr Vec2 kBall{0, -3.65f};
/// Seconds that the ball takes to the row of pictures.
constexpr float kFlight = 0.4f;

std::string Question(Child& child) {
    const Rect scoreboard = Child::Area({0, 2.62f}, {5, 1.6f});
    if (const auto texts = child.Texts(scoreboard); !texts.empty()) return texts.front().word;
    child.Tap(scoreboard.Centre());
    return child.LastSaid();
}

/// Seconds until a picture worth kicking at is where the arrow points; nothing while none is coming.
std::optional<float> TimeToTarget(Child& child, const std::string& question) {
    const float slant = std::tan(Radians(child.Things("arrow").at(0).rotation));
    const float aim = Child::At({-slant * 3, 0}).x;
    for (const Moving& picture : TrackWords(child, Child::Area({0, 0.1f}, {30, 1}))) {
        const float seconds = picture.TimeToReach(aim);
        const bool wanted = Alike(picture.word, question) != child.OwesMistake();
        if (wanted && seconds > kReactionTime && seconds < 4) return seconds;
    }
    return std::nullopt;
}

void Play(Child& child) {
    for (;; child.Wait(1)) {
        const std::optional<float> seconds = TimeToTarget(child, Question(child));
        if (!seconds) continue;
        // It acts as the picture comes up to the ball, and allows nothing for its own slowness.
        child.Wait(*seconds - kFlight);
        child.Note(Child::Moment::Question);
        TapLate(child, Child::At(kBall));
        child.Wait(5);
    }
}

const PlayerEntry kEntry("Shoot", Play);

}  // namespace
}  // namespace pemby
