/*
 * Reads rig files into checked Rig objects and samples their states. Get finds the file and caches
 * the result; Parse reads parts, then states, then transitions, as each refers to names read
 * before it. States that move the same property of a part share a channel, and channels are added
 * as tracks mention them. Whatever breaks a rule throws, so the animator can use indexes, lengths
 * and most names without testing them.
 */
#include "platform/motion/Rig.h"

#include <fmt/core.h>

#include <map>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace pemby {
namespace {

// These bound how often a state can start over within one frame.
constexpr float kShortestState = 0.001f;
constexpr float kFastestState = 100;

struct PropertyRow {
    std::string_view name;
    RigProperty property;
    float rest;
};

// The rest value is what a channel has in states that do not move it: 1 for scales, alpha and
// show, so that an untouched part is visible at full size.
constexpr PropertyRow kProperties[] = {
    {"x", RigProperty::X, 0},           {"y", RigProperty::Y, 0},           {"rotate", RigProperty::Rotate, 0},
    {"scaleX", RigProperty::ScaleX, 1}, {"scaleY", RigProperty::ScaleY, 1}, {"tiltX", RigProperty::TiltX, 0},
    {"tiltY", RigProperty::TiltY, 0},   {"alpha", RigProperty::Alpha, 1},   {"show", RigProperty::Show, 1},
};

struct EaseRow {
    std::string_view name;
    Ease ease;
};

constexpr EaseRow kEases[] = {{"smooth", Ease::Smooth},   {"linear", Ease::Linear}, {"step", Ease::Step},
                              {"in", Ease::InQuad},       {"out", Ease::OutQuad},   {"back", Ease::OutBack},
                              {"bounce", Ease::OutBounce}};

// Throws the kind of error that Get catches to add the file's name.
void Require(bool holds, std::string_view complaint, std::string_view subject) {
    if (!holds) throw std::runtime_error(fmt::format("{} \"{}\"", complaint, subject));
}

template <class Row, size_t Count>
const Row& RowNamed(const Row (&rows)[Count], std::string_view name) {
    const Row* row = std::ranges::find(rows, name, &Row::name);
    Require(row != std::end(rows), "unknown word", name);
    return *row;
}

// Stops numbers such as 1e39, which no float can hold. Between two infinite keys Sample would
// compute NaN.
float Finite(const Json& json, float fallback = 0) {
    const float number = json.AsFloat(fallback);
    if (!std::isfinite(number)) throw std::runtime_error("a number is too large");
    return number;
}

void ReadPart(const Json& json, Rig& rig) {
    const std::string parent = json["parent"].AsText();
    RigPart part{.name = json["name"].AsText(),
                 .parent = rig.FindPart(parent),
                 .sprite = json["sprite"].AsText(),
                 .position = {Finite(json["x"]), Finite(json["y"])},
                 .order = json["order"].AsInt(),
                 .hidden = json["hidden"].AsBool()};
    // Names are how children and tracks find a part, so each must be unique.
    Require(!part.name.empty() && rig.FindPart(part.name) < 0, "empty or repeated part name", part.name);
    // The first part is the one root. A later one must name a part already read, which keeps
    // parents first and rules out cycles.
    Require(rig.parts.empty() ? parent.empty() : part.parent >= 0, "unknown parent", parent);
    rig.parts.push_back(std::move(part));
}

/// The channel that a track moves, which is added to the rig when it is new.
size_t ChannelOf(const Json& track, Rig& rig) {
    const int found = rig.FindPart(track["part"].AsText());
    Require(found >= 0, "unknown part", track["part"].AsText());
    const auto part = size_t(found);
    const PropertyRow row = RowNamed(kProperties, track["property"].AsText());
    for (size_t i = 0; i < rig.channels.size(); ++i) {
        // States share the channel, so a blend can compare their values for it.
        if (rig.channels[i].part == part && rig.channels[i].property == row.property) return i;
    }
    // Otherwise the rest pose would switch on a part that the file hides.
    const bool restsHidden = row.property == RigProperty::Show && rig.parts[part].hidden;
    rig.channels.push_back({part, row.property, restsHidden ? 0 : row.rest});
    return rig.channels.size() - 1;
}

std::vector<RigKey> ReadKeys(const Json& json, std::string_view state) {
    std::vector<RigKey> keys;
    for (const Json& key : json.Items()) {
        const std::vector<Json>& fields = key.Items();
        Require(fields.size() >= 2, "a key without a time and a value in the state", state);
        const Ease ease = fields.size() > 2 ? RowNamed(kEases, fields[2].AsText()).ease : Ease::Smooth;
        keys.push_back({Finite(fields[0]), Finite(fields[1]), ease});
    }
    // Sample searches by time and needs this order. Equal times are allowed and make a jump: of
    // two keys at 0.5, the later one holds from 0.5 on.
    Require(std::ranges::is_sorted(keys, {}, &RigKey::time), "keys out of order in the state", state);
    return keys;
}

void ReadState(const std::string& name, const Json& json, Rig& rig) {
    RigState state{.name = name,
                   .length = Finite(json["length"]),
                   .speed = Finite(json["speed"], 1),
                   .loop = json["loop"].AsBool(),
                   .next = json["next"].AsText()};
    Require(!name.empty() && !rig.FindState(name), "empty or repeated state name", name);
    // The animator divides by the length and the speed, so neither may be 0.
    Require(state.length >= kShortestState, "no length for the state", name);
    Require(state.speed > 0 && state.speed <= kFastestState, "an impossible speed for the state", name);
    for (const Json& track : json["tracks"].Items()) {
        const size_t channel = ChannelOf(track, rig);
        // ChannelOf may just have added a channel, so the list has to grow before it is indexed.
        state.tracks.resize(rig.channels.size());
        state.tracks[channel] = ReadKeys(track["keys"], name);
    }
    for (const Json& event : json["events"].Items()) {
        // Clamped, since a time that was rounded up past the end would never come.
        const float time = std::clamp(Finite(event["time"]), 0.0f, state.length);
        state.events.push_back({time, event["name"].AsText(), event["argument"].AsText()});
    }
    // Stable, so events of the same moment are raised in the order of the file.
    std::ranges::stable_sort(state.events, {}, &RigEvent::time);
    rig.states.push_back(std::move(state));
}

void ReadTransition(const Json& json, Rig& rig) {
    // When both words are present, the trigger counts and the bool is ignored.
    const bool isTrigger = json.Has("trigger");
    RigTransition transition{.from = json["from"].AsText(),
                             .to = json["to"].AsText(),
                             .parameter = json[isTrigger ? "trigger" : "bool"].AsText(),
                             .isTrigger = isTrigger,
                             .value = json["value"].AsBool()};
    Require(transition.from == "*" || rig.FindState(transition.from), "unknown state", transition.from);
    // TakeTransition enters this state without testing for null.
    Require(rig.FindState(transition.to), "unknown state", transition.to);
    Require(!transition.parameter.empty(), "neither a trigger nor a bool leads to", transition.to);
    rig.transitions.push_back(std::move(transition));
}

}  // namespace

std::shared_ptr<const Rig> Rig::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Rig>> cache;
    const std::string file = fmt::format("{}/rigs/{}.rig", Folders::Installation().string(), name);
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    // Outside the try, so an error in reading is not reported as damage.
    const std::string text = Files::ReadText(file);
    try {
        // Parse runs before anything is stored, so a damaged rig is not cached and the next call
        // reads it again.
        return cache.emplace(file, std::make_shared<const Rig>(Parse(text))).first->second;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The rig {} is damaged: {}", file, error.what()));
    }
}

Rig Rig::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    Rig rig{.defaultState = root["default"].AsText()};
    for (const Json& part : root["parts"].Items()) ReadPart(part, rig);
    Require(!rig.parts.empty(), "nothing in", "parts");
    for (const auto& [name, state] : root["states"].Members()) ReadState(name, state, rig);
    for (const Json& transition : root["transitions"].Items()) ReadTransition(transition, rig);
    // Only now are all states and channels known. A state may name a later one as its next, and
    // one read when there were 3 channels gets empty tracks for those added since.
    for (RigState& state : rig.states) {
        state.tracks.resize(rig.channels.size());
        Require(state.next.empty() || rig.FindState(state.next), "unknown state", state.next);
    }
    Require(rig.defaultState.empty() || rig.FindState(rig.defaultState), "unknown state", rig.defaultState);
    return rig;
}

// The pointer leads into the vector, so it holds only as long as the rig lives and no state is
// added.
const RigState* Rig::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &RigState::name);
    return found == states.end() ? nullptr : &*found;
}

int Rig::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &RigPart::name);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

float Rig::Sample(const RigState* state, size_t channel, float time) const {
    if (!state || state->tracks[channel].empty()) return channels[channel].rest;
    const std::vector<RigKey>& keys = state->tracks[channel];
    // The first key later than the time. A time before the first key takes that key's value, and
    // one past the last key keeps the last value.
    const auto after = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    if (after == keys.begin()) return after->value;
    const RigKey& before = *(after - 1);
    if (after == keys.end()) return before.value;
    // Never divides by 0, since the key after is later than the time and the key before is not.
    // Between the values 0 and 10 at times 0 and 1, a time of 0.25 gives 2.5 when linear and about
    // 1.56 when smooth.
    const float share = (time - before.time) / (after->time - before.time);
    return before.value + (after->value - before.value) * Eased(after->ease, share);
}

}  // namespace pemby
