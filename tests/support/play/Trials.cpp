#include "support/play/Trials.h"

#include <set>

#include "kit/GameHistoryManager.h"
#include "kit/rounds/Count.h"
#include "platform/core/Random.h"
#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

// Seconds.
constexpr float kPatience = 900;
constexpr float kLongestEnding = 30;
constexpr float kTeacherLooks = 9;
constexpr float kTeacherPlays = 25;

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
        const int candies = settings_.teacher ? Teach() : Play(needsMistake);
        RequireNoErrors();
        return {candies, Time::Unscaled()};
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
    void RequireNoErrors() {
        const std::vector<std::string> errors = app.TakeErrors();
        if (!errors.empty())
            throw std::runtime_error(fmt::format("{} errors, the first: {}", errors.size(), errors[0]));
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
        Child child(app, settings_, kPatience);
        if (!needsMistake) child.NoteMistake();
        Seat(child);
        Require(!child.OutOfPatience(),
                fmt::format("it was not finished: {} of {} candies", child.Candies(), child.CandyPlaces()));
        if (app.Celebrating()) app.Wait(kIntoTheDance);
        if (Scenes::Get(def_.scene)) child.Note(Child::Moment::End);
        child.expect.endsByItself ? RequireReturn() : Leave("back");

        Require(!child.OwesMistake(), "no wrong answer was given");
        Require(RecordedCandies() - candiesBefore_ == child.Candies(), "the play record does not count the candies");
        Require(!child.expect.allCandies || (child.Candies() > 0 && child.Candies() == child.CandyPlaces()),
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
};

/// Each entry replaced by the first of its type, and with `single` only that one kept.
std::vector<Entry> Thinned(const std::vector<Entry>& entries, bool single) {
    std::vector<Entry> thin;
    for (const Entry& entry : entries) {
        const Entry& first = *std::ranges::find(entries, entry.type, &Entry::type);
        if (!single || &first == &entry) thin.push_back(first);
    }
    return thin;
}

std::vector<std::vector<Entry>> PoorLists(const std::vector<Entry>& entries) {
    std::vector<std::vector<Entry>> lists{{}, Thinned(entries, true), Thinned(entries, false)};
    // A game loads type after type, and may go on with the first ones although a later one has failed.
    const std::vector<Entry> firsts = Thinned(entries, true);
    for (size_t type = 0; firsts.size() > 1 && type < firsts.size(); ++type) {
        lists.emplace_back(entries).push_back({.type = firsts[type].type, .name = "lost", .image = "no such picture"});
    }
    return lists;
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

void ThinLists(const TrialDef& def) {
    constexpr int kEvents = 250;
    // A list that breaks a game's rules may be reported, but not in every frame.
    constexpr size_t kMostErrors = 30;
    for (const auto& list : PoorLists(HeadlessApp::WordListOf(def.scene))) {
        Trial trial(def);
        trial.app.ReplaceWordList(def.scene, list);
        trial.Launch();
        for (int i = 0; i < kEvents && trial.InGame(); ++i) trial.DoSomethingRandom();
        const std::vector<std::string> errors = trial.app.TakeErrors();
        if (errors.size() > kMostErrors)
            throw std::runtime_error(fmt::format("with {} entries it keeps failing: {}", list.size(), errors.back()));
        trial.Leave("back");
    }
}

}  // namespace pemby
