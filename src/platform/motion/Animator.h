// Characters and props that play the named states of a rig file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

namespace pemby {

struct Rig;
struct RigState;

/// Moves the parts of a rig, which are the objects below its own; its own object is left to the game. States blend
/// into each other briefly. Switched off and on again, it starts over in the rig's default state.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const Rig> rig);
    ~Animator() override;

    float speed = 1;  ///< Multiplies the speed of every state; at 0 or below the state stands still.

    /// Starts a state from its beginning, or from that share of its length. On an object that is switched off it is
    /// the state to start with. An unknown state is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Back to the rest pose and the default state, without a blend.
    void Rebind();
    /// Holds the rest pose.
    void Stop();
    /// Takes the rig's transition for it at once. When the current state has none, the trigger waits for a state that
    /// has, or until the next `Play`.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view name, bool value);

    bool HasState(std::string_view state) const;
    /// Empty when none plays.
    const std::string& State() const;
    /// Seconds that one run of a state takes at its own speed; of the current state without a name.
    float Length(std::string_view state = {}) const;
    /// How many runs of the current state have passed: 0.5 is half way, and 1 or more is the end of one that does not
    /// loop.
    float NormalizedTime() const;

    /// The part of that name, to attach things to. Throws when the rig has none.
    GameObject& Part(std::string_view name) const;

    /// Calls back whenever a state reaches a timed event of that name: `On("CandyIn", Bind(&CandyEffect::CandyIn))`.
    void On(std::string_view event, Function callback);
    /// The same, with the event's argument.
    void On(std::string_view event, Callback<const std::string&> callback);

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Playback;

    void Enter(const RigState* state, float normalizedTime = 0);
    void Reset();
    void TakeTransition();
    void Advance(double seconds);
    /// False when a handler has ended this run of the state.
    bool RaiseDueEvents();
    void Pose();

    std::shared_ptr<const Rig> rig_;
    std::unique_ptr<Playback> playback_;
};

struct RigDef {
    Vec2 at;
    float scale = 1;  ///< On a canvas, multiply by `kCanvasUnit`.
    int order = 0;    ///< Of the whole rig, which is a sorting group; its parts have the orders 10, 20, 30 and so on.
    bool flipX = false;
};

/// A child with the parts of a built-in rig, such as "characters/pemby", named after it. A missing or damaged rig is
/// logged as an error that names the file, and gives an animator without parts or states.
Animator& AddRig(GameObject& parent, std::string_view rig, const RigDef& def = {});

}  // namespace pemby
