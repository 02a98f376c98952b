// Small lessons for the tests of the count-driven quest games.
#pragma once

#include "support/play/Child.h"

namespace pemby::QuestTests {

constexpr double kFrame = Time::kStep * 1.01;

/// Entries of one type, each with the sample's picture and sound of its name.
inline std::vector<Entry> WordsOf(const std::string& type, const std::vector<std::string>& names) {
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const std::string& name : names) entries.push_back({type, name, name, name});
    return entries;
}

/// A child in front of the first sample scene like `pattern`; `lists`, when given, make up its word list.
struct Lesson {
    explicit Lesson(const std::string& pattern, const std::vector<std::vector<Entry>>& lists = {},
                    std::uint64_t seed = 1)
        : app({.seed = seed}), child(app, Launch(HeadlessApp::SceneLike(pattern), lists), 200) {}

    HeadlessApp app;
    Child child;

private:
    Settings Launch(const std::string& scene, const std::vector<std::vector<Entry>>& lists) {
        std::vector<Entry> entries;
        for (const std::vector<Entry>& list : lists) entries.insert(entries.end(), list.begin(), list.end());
        if (!entries.empty()) app.ReplaceWordList(scene, entries);
        app.Launch(scene);
        return HeadlessApp::SettingsOf(scene);
    }
};

}  // namespace pemby::QuestTests
