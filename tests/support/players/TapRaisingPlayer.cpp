// The flying game: climb to the box that answers, and let everything else pass overhead.
#include <deque>

#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

/// Seconds from one look to the next: a little longer than a rise, which would swallow a tap.
constexpr float kBeat = 0.25f;
// What a child soon has a feel for, in units of the world and seconds.
constexpr float kLift = 1.8f;  ///< How much higher a tap leaves the plane than it would have been.
constexpr float kSinking = 1.8f;
constexpr float kFloor = -3.95f;
constexpr float kNear = 4.8f;    ///< It climbs for a box that has come this close.
constexpr float kPassed = 1.2f;  ///< Behind the plane by this much, a box is gone.

class Pilot {
public:
    explicit Pilot(Child& child) : child_(child), airship_(Child::Area({2.6f, 2.4f}, {5.4f, 1.8f})) {}

    /// Looks, and does what was decided a reaction time ago.
    void Beat() {
        taps_.push_back(WantsTap());
        const bool tap = taps_.front();
        taps_.pop_front();
        const double next = child_.Now() + kBeat;
        if (tap) child_.Tap(Child::At({-1, -2}));
        child_.Wait(float(next - child_.Now()));
    }

private:
    struct Box {
        Vec2 at;
        bool wanted = false;
    };

    std::string AskedLetter() const {
        const std::string& variant = child_.lesson.variant;
        if (variant == "BLANK_ALPHABET_E") return LetterAt(child_.LastSaid(), -1);
        if (variant == "BLANK_ALPHABET" || variant == "SOUND_IMAGE") return LetterAt(child_.LastSaid(), 0);
        const std::vector<Shown> shown = child_.Words(airship_);
        return shown.empty() ? "" : LetterAt(shown.front().word, 0);
    }

    /// The nearest box that has not passed `x`.
    std::optional<Box> Ahead(float x) const {
        std::vector<Box> boxes;
        // "M" asks for the moon as "m" does.
        const std::string asked = ToLower(AskedLetter());
        for (const Shown& shown : child_.Pictures()) {
            if (airship_.Contains(shown.Centre())) continue;
            boxes.push_back(
                {Screen::ToWorld(shown.Centre()), Alike(LetterAt(shown.word, 0), asked) != child_.OwesMistake()});
        }
        std::erase_if(boxes, [&](const Box& box) { return box.at.x < x - kPassed; });
        if (boxes.empty()) return std::nullopt;
        return std::ranges::min(boxes, {}, [](const Box& box) { return box.at.x; });
    }

    bool WantsTap() {
        const std::vector<Seen> all = child_.Look();
        const auto plane = std::ranges::find(all, "plane", &Seen::picture);
        if (plane == all.end()) return false;
        const Vec2 at = Screen::ToWorld(plane->Centre()) + Vec2{0, 0.25f};
        const std::optional<Box> next = Ahead(at.x + 0.7f);
        if (!next || next->at.x > at.x + kNear) return false;
        child_.Note(Child::Moment::Question);

        if (!next->wanted) return false;
        float height = at.y;
        for (const bool tap : taps_) height = std::max(kFloor, height - kSinking * kBeat + (tap ? kLift : 0));
        return height < next->at.y - kLift / 4;
    }

    Child& child_;
    Rect airship_;
    std::deque<bool> taps_ = std::deque<bool>(size_t(std::lround(kReactionTime / kBeat)));
};

void Play(Child& child) {
    for (Pilot pilot(child);;) pilot.Beat();
}

const PlayerEntry kEntry("TapRaising", Play);

}  // namespace
}  // namespace pemby
