// Small lessons for the tests of the quest games.
#pragma once

#include <gmock/gmock.h>

#include "support/play/Child.h"

namespace pemby::QuestTests {

constexpr double kFrame = Time::kStep * 1.01;
/// Seconds within which a timing that was waited for at both ends counts as kept.
constexpr double kSlack = 2 * kFrame;

using Lists = std::vector<std::vector<Entry>>;

/// Entries of one type, each with the sample's picture and sound of its name.
inline std::vector<Entry> WordsOf(const std::string& type, const std::vector<std::string>& names) {
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const std::string& name : names) entries.push_back({type, name, name, name});
    return entries;
}

/// A child in front of the first sample scene like `pattern`; `lists`, when given, make up its word list.
struct Lesson {
    explicit Lesson(const std::string& pattern, const Lists& lists = {}, std::uint64_t seed = 1)
        : app({.seed = seed}), child(app, Launch(HeadlessApp::SceneLike(pattern), lists), 300) {}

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
        PlayOut();
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
        return app.Celebrating();
    }

    /// Lets the game's own player play, without a mistake being asked of it, until the game is over or its patience is.
    void PlayOut() {
        child.NoteMistake();
        try {
            PlayerEntry::Of(child.lesson.game)(child);
        } catch (const Child::Done&) {
        }
    }

    HeadlessApp app;
    Child child;

private:
    Settings Launch(const std::string& scene, const Lists& lists) {
        std::vector<Entry> entries;
        for (const std::vector<Entry>& list : lists) entries.insert(entries.end(), list.begin(), list.end());
        if (!entries.empty()) app.ReplaceWordList(scene, entries);
        app.Launch(scene);
        return HeadlessApp::SettingsOf(scene);
    }
};

}  // namespace pemby::QuestTests
