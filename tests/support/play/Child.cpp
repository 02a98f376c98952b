#include "support/play/Child.h"

#include "kit/rounds/TopBarManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"

namespace pemby {
namespace {

std::map<std::string, Player>& Players() {
    static std::map<std::string, Player> players;
    return players;
}

bool Strip(std::string& name, std::string_view prefix, std::string_view suffix = {}) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size())
        return false;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return true;
}

// The sample names its files after what they show and say, which stands in for recognising them.

std::string WhatPictureShows(std::string name) {
    if (Strip(name, "letter_", "_upper")) return ToUpper(name);
    if (Strip(name, "letter_", "_lower") || Strip(name, "letter_", "_both")) return name.substr(0, 1);
    if (Strip(name, "text_")) name.erase(name.rfind('_'));
    if (!Strip(name, "", "_2")) Strip(name, "", "_shadow");
    return ReplaceAll(name, "_", " ");
}

std::string WhatSoundSays(std::string name) {
    if (Strip(name, "ending_")) return "-" + name;
    if (!Strip(name, "p_") && !Strip(name, "word_")) Strip(name, "", "_q");
    return ToLower(ReplaceAll(name, "_", " "));
}

template <class Thing>
std::vector<Thing> LeftToRight(std::vector<Thing> things) {
    std::ranges::stable_sort(things, {}, [](const Seen& seen) { return seen.Centre().x; });
    return things;
}

}  // namespace

PlayerEntry::PlayerEntry(std::string game, Player player) {
    Players().emplace(std::move(game), player);
}

Player PlayerEntry::Of(const std::string& game) {
    const auto found = Players().find(game);
    if (found == Players().end()) throw std::runtime_error("there is no player for " + game);
    return found->second;
}

bool Alike(std::string_view one, std::string_view other) {
    return ToLower(one) == ToLower(other);
}

std::optional<Shown> Find(const std::vector<Shown>& all, std::string_view word) {
    const auto found = std::ranges::find(all, ToLower(word), [](const Shown& shown) { return ToLower(shown.word); });
    return found == all.end() ? std::nullopt : std::optional(*found);
}

Child::Child(HeadlessApp& app, Settings settings, float patience)
    : lesson(std::move(settings)), app_(app), giveUpAt_(Now() + patience) {
    // What was said a moment ago is still in the ear, but earlier wrong answers are not this child's.
    Attend();
    effects_.clear();
}

std::vector<Seen> Child::Look() const {
    std::vector<Seen> all = app_.Look();
    std::erase_if(all, [](const Seen& seen) {
        return seen.object->GetInParent<TopBarManager>() || seen.object->GetInParent<MaterialUIManager>();
    });
    return all;
}

std::vector<Seen> Child::Things(std::string_view picture) const {
    std::vector<Seen> things = Look();
    std::erase_if(things, [&](const Seen& seen) { return !seen.builtIn || seen.picture != picture; });
    return LeftToRight(std::move(things));
}

std::vector<Shown> Child::Words(std::optional<Rect> within) const {
    std::vector<Shown> words;
    for (const Seen& seen : Look()) {
        if (seen.builtIn || (within && !within->Contains(seen.Centre()))) continue;
        words.push_back({seen, seen.picture.empty() ? seen.text : WhatPictureShows(seen.picture)});
    }
    return LeftToRight(std::move(words));
}

std::vector<Shown> Child::Pictures(std::optional<Rect> within) const {
    std::vector<Shown> words = Words(within);
    std::erase_if(words, [](const Shown& shown) { return shown.picture.empty(); });
    return words;
}

std::vector<Shown> Child::Texts(std::optional<Rect> within) const {
    std::vector<Shown> words = Words(within);
    std::erase_if(words, [](const Shown& shown) { return !shown.picture.empty(); });
    return words;
}

Vec2 Child::At(Vec2 world) {
    return Screen::ToScreen(world);
}

Rect Child::Area(Vec2 worldCentre, Vec2 worldSize) {
    return Screen::WorldToScreen().Bounds(Rect::Around(worldCentre, worldSize));
}

int Child::TimesHeard(std::string_view effect) const {
    return int(std::ranges::count_if(effects_, [&](const std::string& name) { return name.starts_with(effect); }));
}

void Child::Attend() {
    for (const Heard& sound : std::span(app_.Sounds()).subspan(std::exchange(soundsHeard_, app_.Sounds().size()))) {
        // Of the lesson's own sounds, the clicks and the silence have capitals in their names.
        if (sound.builtIn || (sound.name.size() > 1 && ToLower(sound.name) != sound.name)) {
            effects_.push_back(sound.name);
        } else {
            said_.push_back(WhatSoundSays(sound.name));
        }
    }
    if (!TopBarManager::instance) return;
    candies_ = TopBarManager::instance->candyCount;
    candyPlaces_ = TopBarManager::instance->candyMax();
}

void Child::Note(Moment moment) {
    if (std::ranges::count(noted_, moment) > 0) return;
    noted_.push_back(moment);
    if (onMoment) onMoment(moment);
}

void Child::Step() {
    constexpr float kCandyLands = 0.8f;
    const int candiesBefore = candies_;
    app_.Step();
    Attend();
    if (candies_ > candiesBefore) candyLandsAt_ = Now() + kCandyLands;
    if (candyLandsAt_ && Now() >= *candyLandsAt_) Note(Moment::Answer);
    if (app_.Celebrating() || !Scenes::Get(lesson.name) || OutOfPatience() || (stopWhen && stopWhen())) throw Done();
}

void Child::Wait(float seconds) {
    for (long frames = std::max(1L, std::lround(seconds / Time::kStep)); frames > 0; --frames) Step();
}

bool Child::WaitUntil(const std::function<bool()>& condition, float timeout) {
    for (const double end = Now() + timeout; !condition(); Step()) {
        if (Now() >= end) return false;
    }
    return true;
}

void Child::Press(Vec2 at) {
    if (!Rect{{}, Screen::Size()}.Contains(at)) throw std::runtime_error("the player reached beyond the screen");
    Input::Send(PointerInput{PointerInput::Phase::Down, finger_ = at});
    Step();
}

void Child::MoveTo(Vec2 to, float seconds) {
    const Vec2 from = finger_;
    const long frames = std::max(1L, std::lround(seconds / Time::kStep));
    for (long frame = 1; frame <= frames; ++frame) {
        Input::Send(PointerInput{PointerInput::Phase::Move, finger_ = Lerp(from, to, float(frame) / float(frames))});
        Step();
    }
}

void Child::Release() {
    Input::Send(PointerInput{PointerInput::Phase::Up, finger_});
    Step();
}

void Child::Tap(Vec2 at) {
    constexpr float kTouchTime = 0.05f;
    Press(at);
    Wait(kTouchTime);
    Release();
}

void Child::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

}  // namespace pemby
