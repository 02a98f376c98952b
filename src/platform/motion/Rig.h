// What a rig file says: a tree of parts, and the states that move them. docs/art.md describes where rigs come from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/Tween.h"

namespace pemby {

struct RigPart {
    std::string name;
    int parent = -1;     ///< An earlier part; -1 for the root.
    std::string sprite;  ///< Empty for a mere joint.
    Vec2 position;       ///< At rest, in world units from the parent's pivot.
    int order = 0;
    bool hidden = false;
};

enum class RigProperty { X, Y, Rotate, ScaleX, ScaleY, TiltX, TiltY, Alpha, Show };

/// A property of a part that some state moves. All others are left to the game.
struct RigChannel {
    size_t part = 0;
    RigProperty property = RigProperty::X;
    float rest = 0;
};

struct RigKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;  ///< Of the way from the key before.
};

struct RigEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

struct RigState {
    std::string name;
    float length = 1;  ///< Seconds at a speed of 1.
    float speed = 1;
    bool loop = false;
    std::string next;                         ///< Follows when it has ended, unless empty.
    std::vector<std::vector<RigKey>> tracks;  ///< One for each channel of the rig; empty where it rests.
    std::vector<RigEvent> events;             ///< In the order of time.
};

struct RigTransition {
    std::string from;  ///< "*" for any state.
    std::string to;
    std::string parameter;
    bool isTrigger = false;
    bool value = false;  ///< What a bool must be.
};

struct Rig {
    /// A built-in rig, such as "characters/pemby", read once in a process. Throws an error that names the file.
    static std::shared_ptr<const Rig> Get(std::string_view name);
    /// Throws for anything that an animator could not play.
    static Rig Parse(std::string_view json);

    /// Null when there is none of that name.
    const RigState* FindState(std::string_view name) const;
    /// -1 when there is none of that name.
    int FindPart(std::string_view name) const;
    /// The value of a channel at a time of a state, or at rest without one.
    float Sample(const RigState* state, size_t channel, float time) const;

    std::vector<RigPart> parts;  ///< Parents first.
    std::vector<RigChannel> channels;
    std::vector<RigState> states;
    std::vector<RigTransition> transitions;
    std::string defaultState;
};

}  // namespace pemby
