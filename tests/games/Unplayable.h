// What the tests of every game see of the kit's notice that a word list cannot be played.
#pragma once

#include <gmock/gmock.h>

#include "kit/GameHistoryManager.h"
#include "support/HeadlessApp.h"

namespace pemby::UnplayableTests {

/// How the kit's notice begins.
constexpr std::string_view kCannotPlay = "게임 자료를 불러오지 못했어요";

inline bool NoticeShown(const HeadlessApp& app) {
    const std::vector<Seen> all = app.Look();
    return std::ranges::any_of(all, [](const Seen& seen) { return seen.text.starts_with(kCannotPlay); });
}

/// As saved for the parents.
inline int RecordedCandies() {
    return GameHistory::FromJson(Files::ReadText(GameHistoryManager::instance->jsonFilePathAll)).value().CorrectAnswers;
}

/// The log lines of the rounds that the kit's rule has passed over.
inline std::vector<std::string> PassedRounds(const HeadlessApp& app) {
    std::vector<std::string> lines = app.LogLines();
    std::erase_if(lines,
                  [](const std::string& line) { return line.find("cannot be made from this list") == line.npos; });
    return lines;
}
inline long RoundsPassed(const HeadlessApp& app) {
    return long(PassedRounds(app).size());
}

/// Launches `scene` on `entries` and requires, within `seconds`, the notice and no dance; then that the way back
/// leads out, with nothing recorded.
inline void ExpectNotice(const std::string& scene, const std::vector<Entry>& entries, float seconds = 30) {
    HeadlessApp app;
    app.ReplaceWordList(scene, entries);
    app.Launch(scene);
    const int before = RecordedCandies();
    EXPECT_TRUE(app.WaitUntil([&] { return NoticeShown(app) || app.Celebrating(); }, seconds)) << "nothing came";
    EXPECT_TRUE(NoticeShown(app)) << "no notice";
    app.Wait(3);
    EXPECT_FALSE(app.Celebrating()) << "it danced its ending";
    app.TapPicture("back");
    EXPECT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }, 10)) << "the way back does not lead out";
    EXPECT_EQ(RecordedCandies(), before) << "something was recorded";
}

}  // namespace pemby::UnplayableTests
