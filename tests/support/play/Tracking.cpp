#include "support/play/Tracking.h"

#include <limits>

#include "platform/draw/Camera.h"

namespace pemby {
namespace {

constexpr float kGlance = 0.1f;

Rect ScreenLess(float margin) {
    return {{margin, margin}, Screen::Size() - Vec2{margin, margin}};
}

/// The middle of what the edge of the screen cuts is not where it seems.
bool IsWhole(const Seen& seen) {
    return ScreenLess(1).Intersection(seen.area) == seen.area;
}

}  // namespace

float Moving::TimeToReach(float x) const {
    return std::abs(velocity.x) < 1 ? std::numeric_limits<float>::infinity() : (x - Centre().x) / velocity.x;
}

std::vector<Moving> Track(Child& child, const std::function<std::vector<Shown>()>& look) {
    const std::vector<Shown> before = look();
    child.Wait(kGlance);
    std::vector<Moving> tracked;
    for (const Shown& now : look()) {
        const auto earlier = std::ranges::find(before, now.object, &Shown::object);
        if (earlier == before.end() || !IsWhole(*earlier) || !IsWhole(now)) continue;
        tracked.push_back({now, (now.Centre() - earlier->Centre()) / kGlance});
    }
    return tracked;
}

std::vector<Moving> TrackWords(Child& child, std::optional<Rect> within) {
    return Track(child, [&] { return child.Words(within); });
}

std::vector<Moving> TrackThings(Child& child, std::string_view picture) {
    return Track(child, [&] {
        std::vector<Shown> things;
        for (const Seen& seen : child.Things(picture)) things.push_back({seen, ""});
        return things;
    });
}

void TapLate(Child& child, Vec2 at) {
    child.Wait(kReactionTime);
    child.Tap(at);
}

bool TapAhead(Child& child, const Moving& target) {
    constexpr float kEdge = 30;
    const Vec2 aim = target.In(kReactionTime);
    if (!ScreenLess(kEdge).Contains(aim)) return false;
    TapLate(child, aim);
    return true;
}

}  // namespace pemby
