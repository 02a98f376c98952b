/*
 * Drives the app with weighted random events and throws as soon as an error is logged or a screen
 * cannot be left. `Run` goes through one household after another until the events are used up;
 * within a household, visits alternate between the account flow and the learner's, on the same
 * data and server. Each event passes through `DoSomething`, which makes a move and then checks the
 * log and the way out. The count of events on the current scene ties these together, as it shifts
 * the weights of the moves and finally decides that a screen is stuck. All chance comes from one
 * seeded `Dice`, so an added or dropped draw changes everything after it.
 */
#include "support/walk/FlowMonkey.h"

#include <ranges>

#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"
#include "shell/services/NetController.h"
#include "support/walk/AccountRoad.h"

namespace pemby {
namespace {

// Counts of events.
constexpr int kLongestVisit = 3000;
// A run of 20000 events has two households, one of 15000 and one of 5000. The default run of 2000
// stays in its first.
constexpr int kLifeOfAHousehold = 15000;
constexpr int kUntilBored = 400;  ///< On one screen. From then on the monkey only looks for a way out.
// Has to be larger than `kUntilBored`, because `CheckTheWayOut` looks at it only when the monkey
// is bored. The gap leaves about 1600 events for finding a way out.
constexpr int kUntilStuck = 2000;

// Besides plain entries there are characters with a meaning in URLs, markup, paths, format strings
// and quotes, a right-to-left override, and a line too long for its field.
constexpr std::array kTexts{"a",
                            "7",
                            " ",
                            "서윤",
                            "010-1234-5678",
                            "zoo@example.com",
                            "p&ss=1%+",
                            "<b><size=900>",
                            "../..",
                            "😀\u202e{}",
                            "'\"\\",
                            "가나다라마바사아자차카타파하 a long line that no field has room for"};

/// What the app rightly logs as an error while the server is away.
constexpr std::string_view kOutageError = "cannot be played";

class FlowMonkey {
public:
    explicit FlowMonkey(const FlowMonkeyDef& def) : def_(def), dice_(def.seed) {}

    // Failures are caught here, where `home_` still holds the app, so that `Report` can take its
    // screen and log.
    FlowMonkeyResult Run() {
        try {
            while (events_ < def_.events) LiveInANewHousehold();
        } catch (const std::exception& error) {
            throw std::runtime_error(Report(error.what()));
        }
        return result_;
    }

private:
    // Weights are shares of their sum, not percentages. A weight of 0 takes the move out of the
    // draw.
    struct Move {
        int weight;
        int weightWhenBored;
        void (FlowMonkey::*make)();
    };

    // Begins with a scripted enrolment, which does not count as events. `learner` names the flow
    // that the start at the end of the loop opens, not the one being played, so the visits go
    // account, learner, account and so on.
    void LiveInANewHousehold() {
        constexpr std::array<Vec2, 3> kScreens{{{1280, 720}, {1024, 768}, {1600, 720}}};
        // `emplace` destroys the old app. Should building the new household throw, `Report` must
        // find null here and not a pointer to an app that is gone.
        app_ = nullptr;
        home_.emplace(OneOf(kScreens));
        serverAway_ = false;
        Start(SceneNames::kAccount);
        AccountRoad::Enrol(*app_);
        const int end = std::min(def_.events, events_ + kLifeOfAHousehold);
        for (bool learner = true;; learner = !learner) {
            // `Range` leaves out its upper end, so with 2000 events a visit has at most 999, and
            // the app starts at least three times.
            const int last = std::min(end, events_ + dice_.Range(1, std::min(kLongestVisit, def_.events / 2)));
            while (events_ < last && !app_->device.quit) DoSomething();
            if (events_ == end) return;
            // Must be set before `Start`, which hands it to the app. Even a racing run keeps about
            // a third of these starts in lock step, and the enrolment before them runs in lock
            // step too.
            home_->lockStep = !def_.racing || OneIn(3);
            Start(learner ? SceneList::kFirst : SceneNames::kAccount);
        }
    }

    void Start(const char* scene) {
        app_ = &home_->Start(scene, std::uint64_t(dice_.Range(0, 1 << 30)));
        if (OneIn(10)) app_->device.network = Reachability::Carrier;
        // A past outage excuses no error of the new app, but one that still lasts does.
        hadOutage_ = serverAway_;
        onScreen_ = 0;
        ++result_.starts;
    }

    void DoSomething() {
        // When bored, the sum falls from 1001 to 101 and `TapAControl` holds 60 of it. The back
        // key and server outages drop out, so a screen has to be left by its own controls.
        static constexpr Move kMoves[] = {
            {400, 60, &FlowMonkey::TapAControl},  {200, 10, &FlowMonkey::TapAnywhere},
            {30, 0, &FlowMonkey::TapTwoControls}, {80, 0, &FlowMonkey::DragAControl},
            {60, 0, &FlowMonkey::PressAKey},      {40, 0, &FlowMonkey::TypeSomething},
            {10, 0, &FlowMonkey::TurnTheWheel},   {150, 20, &FlowMonkey::Pause},
            {3, 1, &FlowMonkey::LookAway},        {25, 10, &FlowMonkey::AskAParent},
            {1, 0, &FlowMonkey::PressBack},       {2, 0, &FlowMonkey::ShakeTheServer},
        };
        const auto weightOf = [&](const Move& move) { return Bored() ? move.weightWhenBored : move.weight; };
        int total = 0;
        for (const Move& move : kMoves) total += weightOf(move);
        // The draw is worked off against the weights in order, and the move that takes it below
        // zero is made. A draw of 450 is 50 after `TapAControl` and -150 after `TapAnywhere`, so
        // the latter is chosen. A weight of 0 can never take it below zero.
        int drawn = dice_.Range(0, total);
        (this->*std::ranges::find_if(kMoves, [&](const Move& move) { return (drawn -= weightOf(move)) < 0; })->make)();
        ++events_;

        // Headless frames outrun any server, so most requests are waited for; the others meet the next events.
        if (!OneIn(4)) app_->WaitForThreads([] { return !NetController::instance->InFlight(); });
        CheckTheLog();
        CheckTheWayOut();
    }

    void CheckTheLog() {
        for (const std::string& error : app_->TakeErrors()) {
            // Asks for an outage since the app started, not for one that lasts, because a request
            // that failed may be logged after the server is back.
            if (!hadOutage_ || !Contains(error, kOutageError)) throw std::runtime_error(error);
        }
    }

    void CheckTheWayOut() {
        const std::string scene = Scenes::ActiveName();
        if (scene != scene_) onScreen_ = 0;
        scene_ = scene;
        ++result_
              .eventsByScene[scene.ends_with("_G") || scene.ends_with("_M") || scene.ends_with("_T") ? "games" : scene];
        ++onScreen_;
        if (!Bored()) return;
        // An outage must not be what holds the monkey on a screen, so the server is back long
        // before the screen can count as stuck.
        BringTheServerBack();
        // The condition never holds, so it cannot cut the wait short.
        app_->WaitForThreads([] { return false; }, 0.002f);
        if (onScreen_ < kUntilStuck) return;
        // A flow's first screen has nothing to go back to, so there it is enough that the app can be ended.
        if (scene == SceneNames::kAccount || scene == SceneNames::kBookSelect) {
            PressBack();
            app_->TapText("확인");
        }
        // The visit's loop stops once the app quits, so on other screens this passes only if the
        // latest event ended the app.
        if (!app_->device.quit) throw std::runtime_error("the screen cannot be left");
    }

    // The moves.

    void TapAnywhere() { app_->Tap(Anywhere()); }
    void TapAControl() { app_->Tap(OnAControl()); }
    void DragAControl() { app_->Drag(OnAControl(), Anywhere(), dice_.Range(0.02f, 0.3f)); }
    void TypeSomething() { Send(TextInput{OneOf(kTexts), OneIn(5)}); }
    void TurnTheWheel() { Send(WheelInput{{0, dice_.Range(-9.0f, 9.0f)}}); }
    void Pause() { app_->Wait(dice_.Range(0.02f, 0.7f)); }
    void LookAway() { app_->Wait(dice_.Range(3.0f, 30.0f)); }
    void PressBack() { app_->PressKey(Key::Escape); }
    // The + 1 keeps `Key::Other` in the draw, as `Range` leaves out its upper end.
    void PressAKey() { app_->PressKey(Key(dice_.Range(int(Key::Enter), int(Key::Other) + 1)), OneIn(4), OneIn(3)); }

    /// The second as the screen was before the first, and often the same one.
    void TapTwoControls() {
        const Vec2 first = OnAControl();
        const Vec2 second = OneIn(2) ? first : OnAControl();
        app_->Tap(first);
        app_->Tap(second);
    }

    // An outage begins on about one call in four while the server is up, and the next call ends
    // it.
    void ShakeTheServer() {
        if (serverAway_ || !OneIn(4)) return BringTheServerBack();
        home_->server.Stop();
        serverAway_ = hadOutage_ = true;
    }

    // Clears the flag and starts the server only if it was away, so it can be called at any time.
    void BringTheServerBack() {
        if (std::exchange(serverAway_, false)) home_->server.Start();
    }

    /// For the two doors that chance would never open: the parents' gate and the login.
    void AskAParent() {
        if (Scenes::ActiveName() != SceneNames::kAccount) return AccountRoad::AnswerGate(*app_);
        if (const auto close = app_->FindText("닫기")) app_->Tap(close->Centre());
        for (const char* wayBack : {"close", "back"}) {
            if (app_->FindPicture(wayBack)) app_->TapPicture(wayBack);
        }
        const ParentSteps::Parent parent;
        // Once a password has been mailed, that one is typed instead of the default.
        const std::string mailed = home_->server.MailedPassword();
        for (const auto& [label, text] :
             {std::pair{"이메일", parent.email}, {"비밀번호", mailed.empty() ? parent.password : mailed}}) {
            if (!app_->FindText(label)) return;
            app_->TapText(label);
            // Selects what earlier events left in the field, so that the typed text replaces it.
            app_->PressKey(Key::A, false, true);
            Send(TextInput{text});
        }
        app_->PressKey(Key::Enter);
    }

    void Send(InputEvent event) {
        Input::Send(std::move(event));
        app_->Step();
    }

    // Chance.

    bool OneIn(int count) { return dice_.Range(0, count) == 0; }
    template <class List>
    typename List::value_type OneOf(const List& list) {
        // The list must not be empty; `OnAControl` checks this before it draws.
        return list[size_t(dice_.Range(0, int(list.size())))];
    }
    Vec2 Within(const Rect& area) {
        // The factor stays below 1 to keep the point off the far edges: in an area 100 wide it
        // lies at most 99.9 from the left.
        return area.min + Vec2{dice_.Range(0.0f, 0.999f), dice_.Range(0.0f, 0.999f)} * (area.max - area.min);
    }
    Vec2 Anywhere() { return Within({{}, Screen::Size()}); }

    /// Small buttons get as many taps as large ones. It may well be covered.
    Vec2 OnAControl() {
        std::vector<Rect> areas;
        for (const EventTrigger* control : Scenes::FindAll<EventTrigger>()) {
            const GameObject& object = control->Object();
            const Rect area = (Screen::WorldToScreen() * object.WorldMatrix()).Bounds(object.Bounds());
            // Controls whose centre is off the screen are left out.
            if (Rect{{}, Screen::Size()}.Contains(area.Centre())) areas.push_back(area);
        }
        return areas.empty() ? Anywhere() : Within(OneOf(areas));
    }

    bool Bored() const { return onScreen_ > kUntilBored; }

    std::string Report(std::string_view failure) const {
        constexpr size_t kLines = 25;
        std::string report = fmt::format("after {} events on {}: {}", events_, scene_, failure);
        if (!app_) return report;
        if (!def_.screenshots.empty()) app_->Screenshot(def_.screenshots / fmt::format("monkey-{}.png", def_.seed));
        const std::vector<std::string> log = app_->LogLines();
        // `min` keeps the unsigned subtraction from wrapping: a log of 100 lines drops 75, one of
        // 10 drops none.
        for (const std::string& line : log | std::views::drop(log.size() - std::min(log.size(), kLines))) {
            report += "\n    " + line;
        }
        return report;
    }

    const FlowMonkeyDef def_;
    Dice dice_;
    std::optional<Household> home_;
    // Points into `home_`, which replaces the app at every start.
    Visit* app_ = nullptr;
    FlowMonkeyResult result_;
    int events_ = 0;
    // Set only after the log check, so a report on a logged error names the scene as it was one
    // event earlier.
    std::string scene_;
    int onScreen_ = 0;  ///< Events since `scene_` came to the front.
    bool serverAway_ = false;
    bool hadOutage_ = false;  ///< Since the app started.
};

}  // namespace

FlowMonkeyResult MonkeyOverFlows(const FlowMonkeyDef& def) {
    return FlowMonkey(def).Run();
}

}  // namespace pemby
