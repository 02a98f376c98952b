// What every game does with a word list from which it cannot make a single round.

#include <gmock/gmock.h>

#include <set>

#include "kit/GameHistoryManager.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

/// How the kit's notice begins.
constexpr std::string_view kCannotPlay = "게임 자료를 불러오지 못했어요";

bool NoticeShown(const HeadlessApp& app) {
    const std::vector<Seen> all = app.Look();
    return std::ranges::any_of(all, [](const Seen& seen) { return seen.text.starts_with(kCannotPlay); });
}

int RecordedCandies() {
    return GameHistory::FromJson(Files::ReadText(GameHistoryManager::instance->jsonFilePathAll)).value().CorrectAnswers;
}

/// The first scene of each game in each of its modes, but for the games that play a list of their own.
std::vector<std::string> EachGameAndMode() {
    const std::set<std::string> ownLists{"FlashCardBasicPhonics", "FillInTheBlanks"};
    std::set<std::pair<std::string, bool>> games;
    std::vector<std::string> scenes;
    for (const std::string& scene : HeadlessApp::ScenesLike("*")) {
        const Settings settings = HeadlessApp::SettingsOf(scene);
        if (ownLists.contains(settings.game)) continue;
        if (games.insert({settings.game, settings.teacher}).second) scenes.push_back(scene);
    }
    return scenes;
}

class EveryGameAndMode : public testing::TestWithParam<std::string> {};

TEST_P(EveryGameAndMode, SaysSoWhenItsListHoldsNothingOfWhatItPlays) {
    HeadlessApp app;
    app.ReplaceWordList(GetParam(), {{"stranger", "cat", "cat", "cat"}, {"stranger", "dog", "dog", "dog"}});
    app.Launch(GetParam());
    const int before = RecordedCandies();
    EXPECT_TRUE(app.WaitUntil([&] { return NoticeShown(app); }, 5)) << "no notice";
    app.TapPicture("back");
    EXPECT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }, 10)) << "the way back does not lead out";
    EXPECT_EQ(RecordedCandies(), before);
}

INSTANTIATE_TEST_SUITE_P(Sample, EveryGameAndMode, testing::ValuesIn(EachGameAndMode()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace pemby
