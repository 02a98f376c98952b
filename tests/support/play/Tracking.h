// Following things that move, for a child whose finger comes a while after its eyes.
#pragma once

#include "support/play/Child.h"

namespace pemby {

/// Seconds from seeing a thing to touching the screen.
constexpr float kReactionTime = 0.4f;

/// Something that was seen twice.
struct Moving : Shown {
    Vec2 velocity;  ///< Screen pixels a second.

    /// Where it will be if it goes on like this.
    Vec2 In(float seconds) const { return Centre() + velocity * seconds; }
    /// Seconds until its middle is at that screen x: negative when it has passed, and infinite when it stands still.
    float TimeToReach(float x) const;
};

/// Looks twice, a tenth of a second apart, and gives what was wholly on the screen both times, from left to right.
std::vector<Moving> Track(Child& child, const std::function<std::vector<Shown>()>& look);
/// The lesson's pictures and texts; with `within`, those whose middle lies there.
std::vector<Moving> TrackWords(Child& child, std::optional<Rect> within = {});
/// The pieces of the game's own art with that name.
std::vector<Moving> TrackThings(Child& child, std::string_view picture);

/// Waits the reaction time without looking, and taps.
void TapLate(Child& child, Vec2 at);
/// Taps late where `target` should be by then. False, at once, when that is too near the edge of the screen.
bool TapAhead(Child& child, const Moving& target);

}  // namespace pemby
