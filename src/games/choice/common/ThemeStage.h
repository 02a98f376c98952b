// What the games that come in many themes lay out alike. A theme is a folder of art with a backdrop "place", a rig
// "host" and a sheet "props", whose "mover" keeps the place alive.
#pragma once

#include <string>

#include "platform/motion/Animator.h"

namespace pemby::Choice {

enum class Motion {
    Cross,  ///< Across the view, to the left.
    Float,  ///< Up and down on the spot.
    Swing,  ///< From the point at which it hangs.
    Fall    ///< Down through the whole view.
};

struct Movers {
    Motion motion = Motion::Cross;
    Vec2 first;
    int count = 1;
    Vec2 step;  ///< From each to the next.
};

/// Whether a theme's host stands on the left or on the right. Everything else changes sides with it.
enum class HostSide { Left, Right };

struct ThemeArt {
    std::string folder;
    HostSide side = HostSide::Left;

    std::string Place() const { return folder + "/place"; }
    std::string Prop(std::string_view name) const { return folder + "/props/" + std::string(name); }
    /// Where a point of the layout for a host on the left is in this theme.
    Vec2 At(Vec2 point) const { return {side == HostSide::Left ? point.x : -point.x, point.y}; }

    /// Just in front of the backdrop.
    void AddMovers(GameObject& world, const Movers& movers) const;
    /// It takes the triggers "correct", "incorrect" and "ending".
    Animator& AddHost(GameObject& parent, const RigDef& def) const { return AddRig(parent, folder + "/host", def); }
};

}  // namespace pemby::Choice
