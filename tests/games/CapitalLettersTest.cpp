// Words with capitals among letters in small case: a letter is the same letter in either case, so what a game deals as
// the answer it must also take as one.
#include <gmock/gmock.h>

#include "games/quest/Lessons.h"
#include "platform/core/Strings.h"

namespace pemby {
namespace {

enum class Capitals { First, Whole };

struct CapitalCase {
    std::string scene;
    Capitals capitals;
};

std::string PrintCase(const testing::TestParamInfo<CapitalCase>& info) {
    std::string name = info.param.scene.substr(2) + (info.param.capitals == Capitals::First ? "_Moon" : "_MOON");
    std::ranges::replace(name, '*', '_');
    return name;
}

/// The scene's own list, with every other word written "Moon" or "MOON", the first among them, so that words of both
/// cases begin alike. Letters and endings stay as they are.
std::vector<Entry> Capitalised(const std::string& scene, Capitals capitals) {
    std::vector<Entry> entries = HeadlessApp::WordListOf(scene);
    for (bool turn = true; Entry & entry : entries) {
        if (entry.name.size() < 2 || entry.name.front() == '-' || entry.name.front() == '_') continue;
        if (!std::exchange(turn, !turn)) continue;
        entry.name =
            capitals == Capitals::Whole ? ToUpper(entry.name) : ToUpper(entry.name.substr(0, 1)) + entry.name.substr(1);
    }
    return entries;
}

class CapitalLetters : public testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalLetters, EveryRoundIsWonWithAllItsCandies) {
    const std::string scene = HeadlessApp::SceneLike(GetParam().scene);
    QuestTests::Lesson lesson(scene, {Capitalised(scene, GetParam().capitals)});
    lesson.PlayOut();
    EXPECT_THAT(lesson.app.TakeErrors(), testing::IsEmpty());
    // A short ending may be over, and the game left, by the time the player looks up.
    EXPECT_TRUE(lesson.app.Celebrating() || lesson.app.AtLessonScreen()) << "it did not end";
    EXPECT_GT(lesson.child.Candies(), 0);
    EXPECT_EQ(lesson.child.Candies(), lesson.child.CandyPlaces());
}

std::vector<CapitalCase> Cases() {
    const std::vector<std::string> scenes{
        "*_FadeInOut_1_1_NOT_SAME_EXAMPLE_G",
        "*_FadeInOut_1_1_NOT_SAME_QUESTION_INITIAL_G",
        "*_Banana_ALPHABET_IMAGE_G",
        "*_Banana_IMAGE_ALPHABET_G",
        "*_Banana_FIRST_BLANK_IMAGE_ALPHABET_G",
        "*_CatchBottom_BLANK_PHONICS_G",
        "*_CatchBottom_BLANK_PHONICS_M_G",
        "*_CatchBottom_PHONICS_IMAGE_G",
        "*_CatchBottom_IMAGE_PHONICS_G",
        "*_ExhaustFumes_First_Blank_Letter_G",
        "*_ExhaustFumes_Middle_Blank_Letter_G",
        "*_ExhaustFumes_Last_Blank_Letter_G",
        "*_ExhaustFumes_Pic_To_FirstLetter_G",
        "*_ExhaustFumes_Pic_To_Letter_G",
        "*_ExhaustFumes_Letter_To_Pic_G",
        "*_JumpTouch_PHONICS_IMAGE_G",
        "*_JumpTouch_IMAGE_PHONICS_G",
        "*_JumpTouch_BLANK_PHONICS_G",
        "*_JumpTouch_BLANK_PHONICS_M_G",
        "*_JumpTouch_BLANK_PHONICS_E_G",
        "*_TapRaising_BLANK_ALPHABET_G",
        "*_TapRaising_BLANK_ALPHABET_M_G",
        "*_TapRaising_BLANK_ALPHABET_E_G",
        "*_TapRaising_ALPHABET_IMAGE_G",
        "*_RollingObject_IMAGE_PHONICS_FIRST_G",
        "*_RollingObject_PHONICS_IMAGE_G",
        "*_Collect_P_IMAGE_G",
        "*_Collect_ALPHABET_G",
    };
    std::vector<CapitalCase> cases;
    for (const std::string& scene : scenes) {
        for (const Capitals capitals : {Capitals::First, Capitals::Whole}) cases.push_back({scene, capitals});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, CapitalLetters, testing::ValuesIn(Cases()), PrintCase);

}  // namespace
}  // namespace pemby
