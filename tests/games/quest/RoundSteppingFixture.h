// A launched scene of a round-stepping game with a child in front of it, for tests that watch one thing closely.
#pragma once

#include <gmock/gmock.h>

#include "support/play/Child.h"

namespace pemby {

struct SteppedScene {
    /// Seconds within which a timing counts as kept.
    static constexpr double kSlack = Time::kStep * 2.01;

    /// Each row is a type and its words. Without rows the scene keeps its own list.
    using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

    explicit SteppedScene(const std::string& pattern, const Lists& lists = {}, std::uint64_t seed = 1)
        : app({.seed = seed}), child(app, Launched(HeadlessApp::SceneLike(pattern), lists), 300) {}

    /// Waits for it, and gives the seconds that it took.
    double Until(const std::function<bool()>& condition) {
        const double start = child.Now();
        EXPECT_TRUE(child.WaitUntil(condition, 30));
        return child.Now() - start;
    }
    double UntilSaid() {
        return Until([this, count = child.Said().size()] { return child.Said().size() > count; });
    }
    double UntilHeard(std::string_view effect) {
        return Until([this, effect, count = child.TimesHeard(effect)] { return child.TimesHeard(effect) > count; });
    }
    double UntilCandy() {
        return Until([this, count = child.Candies()] { return child.Candies() > count; });
    }

    /// Whether the game's own player gets to the celebration without a mistake being asked of it.
    bool IsWon() {
        child.NoteMistake();
        try {
            PlayerEntry::Of(child.lesson.game)(child);
        } catch (const Child::Done&) {
            EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
        }
        return app.Celebrating();
    }

    HeadlessApp app;
    Child child;

private:
    Settings Launched(const std::string& scene, const Lists& lists) {
        std::vector<Entry> entries;
        for (const auto& [type, names] : lists) {
            for (const std::string& name : names) entries.push_back({type, name, name, name});
        }
        if (!lists.empty()) app.ReplaceWordList(scene, entries);
        app.Launch(scene);
        return HeadlessApp::SettingsOf(scene);
    }
};

}  // namespace pemby
