#include "support/play/Trials.h"

#include <fmt/ranges.h>

#include <set>

#include "kit/GameHistoryManager.h"
#include "kit/rounds/Count.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"
#include "support/play/Child.h"
#include "support/play/Frames.h"

namespace pemby {
namespace {

// Seconds.
constexpr float kPatience = 900;
constexpr float kLongestEnding = 30;
constexpr float kTeacherLooks = 9;
constexpr float kTeacherPlays = 25;
/// How a game begins to say that its content cannot be played.
constexpr std::string_view kCannotPlay = "게임 자료를 불러오지 못했어요";

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

int RecordedCandies() {
    return GameHistory::FromJson(Files::ReadText(GameHistoryManager::instance->jsonFilePathAll)).value().CorrectAnswers;
}

/// Whether a press there would leave the game, or bring the teacher's menu out of its usual state.
bool IsOutOfBounds(Vec2 at) {
    const std::vector<GameObject*> hits = Raycast(at);
    const std::set<std::string> names{"back", "Exit Button", "menu_close", "Pause Button"};
    return !hits.empty() && names.contains(hits.front()->name);
}

class Trial {
public:
    explicit Trial(const TrialDef& def)
        : app({.screen = def.screen, .seed = def.seed}),
          def_(def),
          settings_(HeadlessApp::SettingsOf(def.scene)),
          dice_(~def.seed) {}

    HeadlessApp app;

    void Launch() {
        candiesBefore_ = RecordedCandies();
        app.Launch(def_.scene);
    }

    bool InGame() const { return Scenes::Get(def_.scene) && !app.Celebrating(); }

    TrialResult Finish(bool needsMistake) {
        if (poorContent_ && GivesUp()) return {0, Time::Unscaled()};
        const int candies = settings_.teacher ? Teach() : Play(needsMistake);
        RequireNoErrors();
        return {candies, Time::Unscaled()};
    }

    /// On content that may not fill every round: the game must still come to its end within `patience`, with what
    /// was won in the play record, and say what it could not play only now and then. Where `unplayable`, it may instead
    /// say that it cannot be played, and then the way back must work.
    TrialResult FinishAnyway(float patience, bool unplayable) {
        constexpr size_t kMostErrors = 10;
        patience_ = patience;
        errorsAllowed_ = kMostErrors;
        poorContent_ = true;
        mayGiveUp_ = unplayable;
        return Finish(false);
    }

    void RequireReturn() {
        const bool back = app.WaitUntil([&] { return app.AtLessonScreen(); }, kLongestEnding);
        if (!back) RequireNoErrors();
        Require(back, "the lesson screen did not come back");
    }

    void Leave(std::string_view button) {
        if (InGame()) app.TapPicture(button);
        RequireReturn();
    }

    void DoSomethingRandom() {
        const Vec2 at = RandomPoint();
        switch (IsOutOfBounds(at) ? 0 : dice_.Range(0, 8)) {
            case 0: app.Wait(dice_.Range(0.05f, 1.0f)); break;
            case 1: app.Drag(at, RandomPoint(), dice_.Range(0.03f, 0.4f)); break;
            default: app.Tap(at);
        }
    }

private:
    bool NoticeShown() const {
        const std::vector<Seen> all = app.Look();
        return std::ranges::any_of(all, [](const Seen& seen) { return seen.text.starts_with(kCannotPlay); });
    }

    /// Whether the game has said that it cannot be played, in which case it has been left.
    bool GivesUp() {
        constexpr float kLoading = 1;
        app.Wait(kLoading);
        if (!NoticeShown()) return false;
        Require(mayGiveUp_, "it said that it could not be played");
        Leave("back");
        Require(RecordedCandies() == candiesBefore_, "the play record counts candies that were not won");
        RequireNoErrors();
        return true;
    }

    void RequireNoErrors() {
        for (std::string& error : app.TakeErrors()) errors_.push_back(std::move(error));
        if (errors_.size() > errorsAllowed_)
            throw std::runtime_error(fmt::format("{} errors, the first: {}", errors_.size(), errors_[0]));
    }

    Vec2 RandomPoint() {
        return Vec2{dice_.Range(0.0f, 1.0f), dice_.Range(0.0f, 1.0f)} * (Screen::Size() - Vec2{1, 1});
    }

    void Shoot(Child::Moment moment) {
        constexpr std::array kNames{"1-question", "2-answer", "3-end"};
        if (def_.screenshots.empty()) return;
        app.Screenshot(def_.screenshots / fmt::format("{}-{}.png", def_.scene, kNames.at(size_t(moment))));
    }

    void Seat(Child& child) {
        child.onMoment = [this](Child::Moment moment) { Shoot(moment); };
        try {
            PlayerEntry::Of(settings_.game)(child);
        } catch (const Child::Done&) {
            if (Input::PointerHeld()) app.Release();
        }
        RequireNoErrors();
    }

    int Play(bool needsMistake) {
        constexpr float kIntoTheDance = 1.2f;
        Child child(app, settings_, patience_);
        if (!needsMistake) child.NoteMistake();
        if (poorContent_) {
            // Looking is slow, and a notice stays.
            child.stopWhen = [this, next = 0.0]() mutable {
                return Time::Unscaled() >= std::exchange(next, Time::Unscaled() + 0.5) && NoticeShown();
            };
        }
        Seat(child);
        if (poorContent_ && NoticeShown()) {
            Require(mayGiveUp_, "it said in the middle of the game that it could not be played");
            Leave("back");
            Require(RecordedCandies() - candiesBefore_ == child.Candies(),
                    "the play record does not count the candies");
            return child.Candies();
        }
        Require(!child.OutOfPatience(),
                fmt::format("it was not finished: {} of {} candies", child.Candies(), child.CandyPlaces()));
        if (app.Celebrating()) app.Wait(kIntoTheDance);
        if (Scenes::Get(def_.scene)) child.Note(Child::Moment::End);
        child.expect.endsByItself ? RequireReturn() : Leave("back");

        Require(!child.OwesMistake(), "no wrong answer was given");
        Require(RecordedCandies() - candiesBefore_ == child.Candies(), "the play record does not count the candies");
        Require(
            poorContent_ || !child.expect.allCandies || (child.Candies() > 0 && child.Candies() == child.CandyPlaces()),
            fmt::format("it ended with {} of {} candies", child.Candies(), child.CandyPlaces()));
        return child.Candies();
    }

    /// Presses a button of the teacher's bar. The counter, in a game that has one, must follow.
    void StepRound(std::string_view button, int rounds) {
        const Ref<Count> counter = Scenes::FindFirst<Count>();
        const int wanted = counter ? std::clamp(counter->count() + rounds, 1, std::max(1, counter->maxCount())) : 0;
        app.TapPicture(button);
        // Some games replay the whole lesson instead of the round.
        const auto arrived = [&] {
            return !counter || counter->count() == wanted || (rounds == 0 && counter->IsMin());
        };
        const bool followed = app.WaitUntil(arrived, kTeacherLooks);
        Require(followed, fmt::format("{} did not lead to round {}", button, wanted));
        app.Wait(kTeacherLooks);
    }

    int Teach() {
        app.Wait(kTeacherLooks);
        StepRound("Next", 1);
        StepRound("Next", 1);
        StepRound("Prev", -1);
        StepRound("Replay", 0);
        Child child(app, settings_, kTeacherPlays);
        Seat(child);
        Require(!app.Celebrating(), "a teacher's scene celebrated");
        if (!InGame()) {
            RequireReturn();
            return child.Candies();
        }

        for (const char* button : {"pause", "play", "pause"}) {
            app.TapPicture(button);
            Require((Time::Scale() == 0) == (button == std::string_view("pause")), "the pause button did not work");
            for (int i = 0; i < 20 && Time::Scale() == 0; ++i) DoSomethingRandom();
        }
        child.Note(Child::Moment::End);
        Leave("Exit");
        return child.Candies();
    }

    TrialDef def_;
    Settings settings_;
    Dice dice_;
    int candiesBefore_ = 0;
    float patience_ = kPatience;
    std::vector<std::string> errors_;
    size_t errorsAllowed_ = 0;
    bool poorContent_ = false;
    bool mayGiveUp_ = false;
};

/// A trial's word list, and the size of every picture in it unless the pack's own.
struct Shape {
    std::string name;
    std::vector<Entry> list;
    std::optional<Vec2> pictures;
    bool unplayable = false;  ///< The game may say so instead of playing.
};

std::vector<std::string> TypesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> types;
    for (const Entry& entry : entries) {
        if (std::ranges::find(types, entry.type) == types.end()) types.push_back(entry.type);
    }
    return types;
}

std::vector<Entry> OfType(const std::vector<Entry>& entries, const std::string& type) {
    std::vector<Entry> those;
    std::ranges::copy_if(entries, std::back_inserter(those), [&](const Entry& entry) { return entry.type == type; });
    return those;
}

/// `entries` with those of `type` replaced by `those`, where the first of them stood.
std::vector<Entry> WithType(const std::vector<Entry>& entries, const std::string& type,
                            const std::vector<Entry>& those) {
    std::vector<Entry> list;
    for (const Entry& entry : entries) {
        if (entry.type != type) {
            list.push_back(entry);
        } else if (&entry == &*std::ranges::find(entries, type, &Entry::type)) {
            list.insert(list.end(), those.begin(), those.end());
        }
    }
    return list;
}

/// Each entry replaced by the first of its type, and with `single` only that one kept.
std::vector<Entry> Thinned(const std::vector<Entry>& entries, bool single) {
    std::vector<Entry> thin;
    for (const Entry& entry : entries) {
        const Entry& first = *std::ranges::find(entries, entry.type, &Entry::type);
        if (!single || &first == &entry) thin.push_back(first);
    }
    return thin;
}

/// Words of the same kind that the scene does not have: those of its game's other scenes first, in the same type.
class Strangers {
public:
    Strangers(const std::string& scene, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) taken_.insert(ToLower(entry.name));
        const std::string game = HeadlessApp::SettingsOf(scene).game;
        std::vector<Entry> others;
        for (const std::string& other : HeadlessApp::ScenesLike("*")) {
            if (other == scene) continue;
            std::vector<Entry>& into = HeadlessApp::SettingsOf(other).game == game ? pool_ : others;
            for (Entry& entry : HeadlessApp::WordListOf(other)) into.push_back(std::move(entry));
        }
        pool_.insert(pool_.end(), others.begin(), others.end());
    }

    /// Another word in the place of `entry`, with its own picture and sound.
    Entry For(const Entry& entry) {
        for (const bool sameType : {true, false}) {
            for (const Entry& stranger : pool_) {
                if ((!sameType || stranger.type == entry.type) && Fits(stranger, entry) &&
                    taken_.insert(ToLower(stranger.name)).second)
                    return {entry.type, stranger.name, entry.image.empty() ? "" : stranger.image,
                            entry.audio.empty() ? "" : stranger.audio};
            }
        }
        throw std::runtime_error(fmt::format("the sample has no other word like \"{}\"", entry.name));
    }

private:
    /// Like in kind: a letter for a letter, a sentence for a sentence.
    static bool Fits(const Entry& stranger, const Entry& entry) {
        const auto sentence = [](const std::string& name) { return name.find(' ') != std::string::npos; };
        return (stranger.name.size() == 1) == (entry.name.size() == 1) &&
               sentence(stranger.name) == sentence(entry.name) && (entry.image.empty() || !stranger.image.empty()) &&
               (entry.audio.empty() || !stranger.audio.empty());
    }

    std::set<std::string> taken_;
    std::vector<Entry> pool_;
};

/// What a level pack may hold besides what the sample does: a second list that is out of step with the first, pictures
/// of any size, and lists too poor to play.
std::vector<Shape> OddShapes(const std::string& scene, const std::vector<Entry>& entries) {
    std::vector<Shape> shapes{{"an empty list", {}, {}, true},
                              {"one entry of each type", Thinned(entries, true)},
                              {"each entry like the first of its type", Thinned(entries, false)}};
    const std::vector<std::string> types = TypesOf(entries);
    // A game loads type after type, and may go on with the first ones although a later one has failed.
    for (size_t type = 0; types.size() > 1 && type < types.size(); ++type) {
        shapes.push_back({fmt::format("a \"{}\" whose picture is missing", types[type]), entries, {}, true});
        shapes.back().list.push_back({.type = types[type], .name = "lost", .image = "no such picture"});
    }

    Strangers strangers(scene, entries);
    const std::vector<Entry> firsts = OfType(entries, types.empty() ? "" : types[0]);
    for (size_t type = types.size() > 1 ? 1 : 0; type < types.size(); ++type) {
        const std::string& name = types[type];
        const std::vector<Entry> those = OfType(entries, name);
        const auto add = [&](std::string_view how, std::vector<Entry> list) {
            shapes.push_back({fmt::format("the \"{}\" list {}", name, how), WithType(entries, name, list)});
        };
        if (type > 0) {
            // The first that answers a question of the first list.
            auto answer = std::ranges::find_if(those, [&](const Entry& entry) {
                return std::ranges::find(firsts, ToLower(entry.name), [](const Entry& e) { return ToLower(e.name); }) !=
                       firsts.end();
            });
            if (answer == those.end()) answer = those.begin();
            std::vector<Entry> renamed = those;
            renamed[size_t(answer - those.begin())] = strangers.For(*answer);
            add(fmt::format("without \"{}\"", answer->name), renamed);
            if (those.size() > 1) add("one entry shorter", {those.begin(), those.end() - 1});
            std::vector<Entry> longer = those;
            for (int more = 0; more < 2; ++more) longer.push_back(strangers.For(those.back()));
            add("two entries longer", longer);
            if (those.size() > 1) add("of a single entry", {those.front()});
            if (those.size() > 1) {
                std::vector<Entry> turned = those;
                std::ranges::rotate(turned, turned.begin() + 1);
                add("in another order", turned);
            }
        }
        std::vector<Entry> doubled = those;
        doubled.push_back(those.front());
        add(fmt::format("with \"{}\" twice", those.front().name), doubled);
    }
    for (const Vec2 size : {Vec2{300, 1000}, Vec2{1000, 300}, Vec2{64, 64}, Vec2{4032, 3024}}) {
        shapes.push_back({fmt::format("pictures of {}x{}", size.x, size.y), entries, size});
    }
    return shapes;
}

}  // namespace

TrialResult PlayThrough(const TrialDef& def) {
    Trial trial(def);
    trial.Launch();
    return trial.Finish(true);
}

TrialResult Monkey(const TrialDef& def, int events) {
    Trial trial(def);
    trial.Launch();
    for (int i = 0; i < events; ++i) {
        trial.DoSomethingRandom();
        if (trial.InGame()) continue;
        // It has won by luck.
        trial.RequireReturn();
        trial.Launch();
    }
    return trial.Finish(false);
}

void OddContent(const TrialDef& def) {
    // A few times as long as the game with its own list; a game that cannot end keeps the player until then.
    constexpr float kFewTimes = 3;
    const float length = float(PlayThrough(def).seconds);
    const std::vector<Entry> entries = HeadlessApp::WordListOf(def.scene);
    std::vector<std::string> failures;
    for (const Shape& shape : OddShapes(def.scene, entries)) {
        try {
            Trial trial(def);
            trial.app.ReplaceWordList(def.scene, shape.list);
            if (shape.pictures) trial.app.ReshapePictures(def.scene, *shape.pictures);
            const FrameWatch picturesInPlace;
            trial.Launch();
            trial.FinishAnyway(kFewTimes * length, shape.unplayable);
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("with {}: {}", shape.name, error.what()));
        }
    }
    if (!failures.empty()) {
        throw std::runtime_error(
            fmt::format("{} of the shapes failed:\n    {}", failures.size(), fmt::join(failures, "\n    ")));
    }
}

}  // namespace pemby
