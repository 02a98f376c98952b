/*
 * Plays the named states of a rig on a tree of child objects. OnAttach builds the parts. After
 * that Play, a trigger, a bool or the end of a state picks what comes next, and Enter sets it up
 * without drawing it. Update takes a transition, moves the clock in Advance, which raises the
 * events that are due, and lets Pose sample the channels and write them to the parts. All steps
 * share one Playback, whose lists have the indexes of the rig's. Pose and handlers can run game
 * code that changes the state, so the state must be checked again after them.
 */
#include "platform/motion/Animator.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Rig.h"

namespace pemby {
namespace {

constexpr float kBlendTime = 0.12f;

// A new state that begins farther than this from the present pose means to: it enters from afar, pops up or fades in.
constexpr float kFarDistance = 2;
// Scales and alphas have 1 as their usual size: going from alpha 0 to 1 jumps, while going from 1
// to 0.5 blends.
constexpr float kFarShare = 0.75f;

/// The part of a gap between two poses that a blend closes; the rest is jumped.
float Blended(RigProperty property, float gap) {
    switch (property) {
        case RigProperty::X:
        case RigProperty::Y: return std::abs(gap) < kFarDistance ? gap : 0;
        case RigProperty::Rotate:
        case RigProperty::TiltX:
        // The shorter way round: a gap of 350 degrees becomes -10. No angle is too far to blend.
        case RigProperty::TiltY: return std::remainder(gap, 360.0f);
        case RigProperty::ScaleX:
        case RigProperty::ScaleY:
        case RigProperty::Alpha: return std::abs(gap) < kFarShare ? gap : 0;
        case RigProperty::Show: return 0;
    }
    return 0;
}

// X and Y are offsets from the part's rest position; the other values replace what the part has.
void Write(GameObject& part, Vec2 restPosition, RigProperty property, float value) {
    switch (property) {
        case RigProperty::X: part.localPosition.x = restPosition.x + value; break;
        case RigProperty::Y: part.localPosition.y = restPosition.y + value; break;
        case RigProperty::Rotate: part.rotation = value; break;
        case RigProperty::ScaleX: part.localScale.x = value; break;
        case RigProperty::ScaleY: part.localScale.y = value; break;
        case RigProperty::TiltX: part.tilt.x = value; break;
        case RigProperty::TiltY: part.tilt.y = value; break;
        // Keys and blends may go past the ends of the range, so the value is clamped here and not
        // in the rig.
        case RigProperty::Alpha: part.opacity = std::clamp(value, 0.0f, 1.0f); break;
        case RigProperty::Show: part.SetActive(value >= 0.5f); break;
    }
}

}  // namespace

struct Animator::Playback {
    struct Channel {
        float value = 0;  ///< As last posed.
        float gap = 0;    ///< From the state's own value when the blend began.
    };

    // By the index of the part in the rig. A part may be gone by the time it is posed, which is
    // why Pose tests each reference.
    std::vector<Ref<GameObject>> parts;
    std::vector<Channel> channels;

    const RigState* state = nullptr;
    double time = 0;  ///< Within the present run of the state.
    int runs = 0;     ///< Whole ones before this.
    size_t nextEvent = 0;
    int entries = 0;               ///< Counts changes of state, to notice one made by a handler.
    std::int64_t startFrame = -1;  ///< A state first moves in the frame after the one that asked for it.
    bool hasMoved = false;         ///< Whether there is a pose to blend from.
    float blendLeft = 0;           ///< Seconds.

    std::set<std::string, std::less<>> triggers;
    std::set<std::string, std::less<>> trueBools;
    std::map<std::string, Event<const std::string&>, std::less<>> handlers;

    // A trigger may lead to the state that is already playing, and restarts it. A bool may not: it
    // stays set, so it would start the state over at every check. A bool that was never set counts
    // as false, so a transition with the value false needs no SetBool.
    bool Allows(const RigTransition& transition) const {
        if (transition.from != "*" && (!state || state->name != transition.from)) return false;
        if (transition.isTrigger) return triggers.contains(transition.parameter);
        const bool alreadyThere = state && state->name == transition.to;
        return !alreadyThere && trueBools.contains(transition.parameter) == transition.value;
    }
};

// Without a rig an empty one stands in, so no other method has to test for null.
Animator::Animator(std::shared_ptr<const Rig> rig)
    : rig_(rig ? std::move(rig) : std::make_shared<const Rig>()), playback_(std::make_unique<Playback>()) {
    playback_->channels.resize(rig_->channels.size());
}

Animator::~Animator() = default;

void Animator::OnAttach() {
    for (const RigPart& part : rig_->parts) {
        // The rig lists parents first, so the parent's object has already been made.
        GameObject& parent = part.parent < 0 ? Object() : *playback_->parts[size_t(part.parent)];
        GameObject& object = parent.AddChild(part.name, part.position);
        object.SetActive(!part.hidden);
        // Before the sprite test, since joints need their place in the list too.
        playback_->parts.emplace_back(object);
        if (part.sprite.empty()) continue;
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Sprites::Get(part.sprite);
        renderer.sortingOrder = part.order;
    }
    // Comes last, because Pose looks up parts by index.
    Rebind();
}

// The state was chosen earlier, by the reset in OnDisable or by a Play since then, so it only has
// to be shown.
void Animator::OnEnable() {
    Pose();
}

void Animator::OnDisable() {
    // Without posing: that could switch parts on while they are being destroyed.
    Reset();
}

void Animator::Update() {
    if (Time::Delta() <= 0) return;
    // Ahead of the test for a state, as a transition from "*" can also leave from none. A state
    // entered here has this frame as its start frame and first moves in the next.
    TakeTransition();
    Playback& now = *playback_;
    if (!now.state || now.startFrame == Time::Frame()) return;
    now.hasMoved = true;
    // Runs on game time, whatever the speed: a blend also finishes in an animator that stands
    // still.
    now.blendLeft = std::max(now.blendLeft - Time::Delta(), 0.0f);
    if (speed > 0) Advance(double(Time::Delta()) * speed);
    // Advance may have run handlers, so Live is asked before the parts are touched.
    if (Live()) Pose();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const RigState* found = rig_->FindState(state);
    if (!found) return Log::Error("{}: there is no state \"{}\"", Object().Describe(), state);
    playback_->triggers.clear();
    Enter(found, normalizedTime);
    Pose();
}

void Animator::Rebind() {
    Reset();
    Pose();
}

void Animator::Stop() {
    // Must come before Enter, which starts a blend whenever this is set.
    playback_->hasMoved = false;
    Enter(nullptr);
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::count(rig_->transitions, trigger, &RigTransition::parameter) == 0) {
        return Log::Error("{}: there is no trigger \"{}\"", Object().Describe(), trigger);
    }
    // A set, so a trigger that is set twice before it is taken counts once.
    playback_->triggers.emplace(trigger);
    TakeTransition();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        playback_->trueBools.emplace(name);
    } else {
        // Erasing by a string_view would need C++23, hence the string.
        playback_->trueBools.erase(std::string(name));
    }
    TakeTransition();
}

bool Animator::HasState(std::string_view state) const {
    return rig_->FindState(state) != nullptr;
}

const std::string& Animator::State() const {
    static const std::string none;
    return playback_->state ? playback_->state->name : none;
}

float Animator::Length(std::string_view state) const {
    const RigState* found = state.empty() ? playback_->state : rig_->FindState(state);
    if (!found && !state.empty()) Log::Error("{}: there is no state \"{}\"", Object().Describe(), state);
    // A length of 2 at a speed of 4 takes 0.5 seconds. The animator's own speed is not counted.
    return found ? found->length / found->speed : 0;
}

float Animator::NormalizedTime() const {
    const Playback& now = *playback_;
    // Two whole runs and 0.5 of a length of 2 give 2.25.
    return now.state ? float(now.runs + now.time / now.state->length) : 0;
}

GameObject& Animator::Part(std::string_view name) const {
    const int part = rig_->FindPart(name);
    if (part < 0) throw std::out_of_range(fmt::format("{} has no part \"{}\"", Object().Describe(), name));
    return *playback_->parts.at(size_t(part));
}

void Animator::On(std::string_view event, Function callback) {
    On(event, Unowned([callback = std::move(callback)](const std::string&) { callback(); }));
}

void Animator::On(std::string_view event, Callback<const std::string&> callback) {
    playback_->handlers[std::string(event)] += std::move(callback);
}

void Animator::Enter(const RigState* state, float normalizedTime) {
    Playback& now = *playback_;
    const float time = state ? std::clamp(normalizedTime, 0.0f, 1.0f) * state->length : 0;
    now.state = state;
    now.time = time;
    now.runs = 0;
    // Events before the starting time are skipped, but one exactly on it is still due: starting
    // half way into a length of 2 passes over an event at 0.4 and raises one at 1.
    now.nextEvent = 0;
    while (state && now.nextEvent < state->events.size() && state->events[now.nextEvent].time < time) ++now.nextEvent;
    // Counted even when the same state is entered again, so that a restart is noticed too.
    ++now.entries;
    now.startFrame = Time::Frame();
    now.blendLeft = now.hasMoved ? kBlendTime : 0;
    for (size_t i = 0; i < now.channels.size(); ++i) {
        // Measured from the value last posed, which includes what was left of an earlier blend, so
        // an interrupted blend goes on without a jump.
        now.channels[i].gap = Blended(rig_->channels[i].property, now.channels[i].value - rig_->Sample(state, i, time));
    }
}

void Animator::Reset() {
    playback_->triggers.clear();
    playback_->trueBools.clear();
    playback_->hasMoved = false;
    // State names are never empty, so a rig without a default state gets none here and holds its
    // rest pose.
    Enter(rig_->FindState(rig_->defaultState));
}

void Animator::TakeTransition() {
    // The first one allowed, in the order of the rig, wins. At most one is taken in a call.
    for (const RigTransition& transition : rig_->transitions) {
        if (!playback_->Allows(transition)) continue;
        // Spent before Pose, which may run game code that comes back here.
        if (transition.isTrigger) playback_->triggers.erase(transition.parameter);
        Enter(rig_->FindState(transition.to));
        return Pose();
    }
}

void Animator::Advance(double seconds) {
    Playback& now = *playback_;
    for (;;) {
        const RigState& state = *now.state;
        const double time = now.time + seconds * state.speed;
        const bool ended = time >= state.length - Time::kRounding;
        now.time = ended ? state.length : time;
        // When a handler has entered another state, the seconds left are dropped, since that state
        // starts in the next frame.
        if (!RaiseDueEvents() || !ended) return;
        // Rounding can end a state slightly before its length, which would leave a negative rest.
        seconds = std::max(time - state.length, 0.0) / state.speed;
        if (state.loop) {
            ++now.runs;
            now.time = 0;
            now.nextEvent = 0;
        } else if (!state.next.empty()) {
            Pose();  // The blend is from the last pose.
            if (now.state != &state || !Live()) return;
            Enter(rig_->FindState(state.next));
        } else {
            // The clock stays at the length, so the last pose is held and no event comes twice.
            return;
        }
    }
}

bool Animator::RaiseDueEvents() {
    Playback& now = *playback_;
    const std::vector<RigEvent>& events = now.state->events;
    const int entries = now.entries;
    while (now.nextEvent < events.size() && events[now.nextEvent].time <= now.time + Time::kRounding) {
        // The events of one moment have all been reached, whatever state the handler of the first goes on to.
        const auto moment = std::ranges::equal_range(events, events[now.nextEvent].time, {}, &RigEvent::time);
        // Set before the handlers run: a handler that enters a state sets it anew, and that must
        // not be overwritten.
        now.nextEvent = size_t(moment.end() - events.begin());
        Pose();
        for (const RigEvent& event : moment) {
            // A handler may add others through On, as inserting into a map keeps its iterators
            // valid.
            const auto handlers = now.handlers.find(event.name);
            if (Live() && handlers != now.handlers.end()) Guarded([&] { handlers->second.Raise(event.argument); });
        }
        if (now.entries != entries) return false;
    }
    return true;
}

void Animator::Pose() {
    Playback& now = *playback_;
    for (size_t i = 0; i < now.channels.size(); ++i) {
        // Read afresh each time: showing a part runs the game's code on it, which may play another state.
        float value = rig_->Sample(now.state, i, float(now.time));
        // The share runs from 1 down to 0, so a blend begins at the old value. With a gap of 1 and
        // half the time left, 0.5 is added.
        if (now.blendLeft > 0) value += now.channels[i].gap * Eased(Ease::Smooth, now.blendLeft / kBlendTime);
        now.channels[i].value = value;
        const RigChannel& channel = rig_->channels[i];
        if (GameObject* part = now.parts[channel.part].Get()) {
            Write(*part, rig_->parts[channel.part].position, channel.property, value);
        }
    }
}

Animator& AddRig(GameObject& parent, std::string_view rig, const RigDef& def) {
    // Stays null when loading fails, and the animator then takes an empty rig.
    std::shared_ptr<const Rig> loaded;
    try {
        loaded = Rig::Get(rig);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole name is used.
    GameObject& object = parent.AddChild(std::string(rig.substr(rig.rfind('/') + 1)), def.at);
    object.localScale = {def.flipX ? -def.scale : def.scale, def.scale};
    object.Add<SortingGroup>(def.order);
    return object.Add<Animator>(std::move(loaded));
}

}  // namespace pemby
