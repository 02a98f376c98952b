// Words with capitals among letters in small case: a letter is the same letter in either case, so what a game deals as
// the answer it must also take as one.
#include <gmock/gmock.h>

#include "games/quest/Lessons.h"
#include "platform/core/Strings.h"

namespace pemby {
namespace {

// First turns "moon" into "Moon" and Whole into "MOON"; Capitalised chooses its rewriting by this,
// and PrintCase the ending of the test's name.
enum class Capitals { First, Whole };

// One run of the suite. The scene is a pattern for HeadlessApp::SceneLike and has to begin with
// "*_", since PrintCase cuts off two characters without looking at them.
struct CapitalCase {
    std::string scene;
    Capitals capitals;
};

// Test names may hold only letters, digits and underscores and must differ within a suite. So the
// leading "*_" goes, an asterisk further on becomes an underscore, and the ending tells the two
// runs of a scene apart: "*_Cook_Letter_G" with Whole gives "Cook_Letter_G_MOON".
std::string PrintCase(const testing::TestParamInfo<CapitalCase>& info) {
    std::string name = info.param.scene.substr(2) + (info.param.capitals == Capitals::First ? "_Moon" : "_MOON");
    std::ranges::replace(name, '*', '_');
    return name;
}

/// The scene's own list, with every other word written "Moon" or "MOON", the first among them, so that words of both
/// cases begin alike, or with `all` of them so. Letters and endings stay as they are.
std::vector<Entry> Capitalised(const std::string& scene, Capitals capitals, bool all = false) {
    std::vector<Entry> entries = HeadlessApp::WordListOf(scene);
    // The turn outlives the single step of the loop and moves only for entries that get past the
    // first check, so letters and endings lying between the words do not upset the alternation.
    for (bool turn = true; Entry & entry : entries) {
        // Single letters such as "a" and endings such as "-at" keep their case. What gets past
        // here has at least two characters, so cutting off the first one below leaves something to
        // append.
        if (entry.name.size() < 2 || entry.name.front() == '-' || entry.name.front() == '_') continue;
        // std::exchange hands back the old turn while flipping it, so cat, dog, bus become Cat,
        // dog, Bus. With `all` the turn still flips but no longer decides anything.
        if (!std::exchange(turn, !turn) && !all) continue;
        // Only the name is rewritten; the entry's other fields keep the sample's spelling.
        entry.name =
            capitals == Capitals::Whole ? ToUpper(entry.name) : ToUpper(entry.name.substr(0, 1)) + entry.name.substr(1);
    }
    return entries;
}

class CapitalLetters : public testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalLetters, EveryRoundIsWonWithAllItsCandies) {
    const std::string scene = HeadlessApp::SceneLike(GetParam().scene);
    // `all` is left out, so the list mixes both cases and a word with a capital can meet one in
    // small case within the same game.
    QuestTests::Lesson lesson(scene, {Capitalised(scene, GetParam().capitals)});
    lesson.PlayOut();
    EXPECT_THAT(lesson.app.TakeErrors(), testing::IsEmpty());
    // A short ending may be over, and the game left, by the time the player looks up.
    EXPECT_TRUE(lesson.app.Celebrating() || lesson.app.AtLessonScreen()) << "it did not end";
    // Without this line the equality below would also hold for a game that has no places for
    // candies, 0 against 0.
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
        "*_CatchTop_ALPHABET_IMAGE_G",
        "*_CatchTop_BLANK_ALPHABET_G",
        "*_CatchTop_BLANK_ALPHABET_M_G",
        "*_CatchTop_BLANK_ALPHABET_E_G",
        "*_CatchTop_MIXALPHABET_IMAGE_G",
        "*_FadeInOut_1_1_1_LETTER_IMAGE_WORD_G",
        "*_GasStation_IMAGE_ALPHABET_G",
        "*_GasStation_FIRSTBLANK_ALPHABET_G",
        "*_GasStation_MIDDLEBLANK_ALPHABET_G",
        "*_GasStation_ENDBLANK_ALPHABET_G",
        "*_HungryRobot_IMAGE_PHONICS_G",
        "*_HungryRobot_PHONICS_IMAGE_G",
        "*_HungryRobot_BLANK_PHONICS_G",
        "*_SkyBird_PHONICS_IMAGE_G",
        "*_SkyBird_IMAGE_PHONICS_G",
        "*_Magician_Letter_To_Pic_IMAGE_G",
        "*_Magician_Letter_To_Pic_TEXT_G",
        "*_Cook_Letter_G",
        "*_Present_LETTER_TEXT_G",
        "*_Olympic_Letter_To_Pic_G",
        "*_Olympic_Pic_To_Phonics_G",
        "*_FlagUpDown_Pic_To_Letter_G",
        "*_FlagUpDown_PhonicsTxt_To_Pic_G",
        "*_FallAndReceive_Letter_To_Pic_G",
        "*_FallAndReceive_Basic_To_Letter_G",
        "*_FallAndReceive_Pic_To_Letter_G",
        "*_FallAndReceive_FirstBlank_Letter_G",
        "*_FallAndReceive_Word_To_Letter_G",
        "*_FallAndReceive_Letter_To_Word_G",
        "*_FallAndReceive_UpperLower_LowerUpper_G",
        "*_WordPuzzleMatch_Pic_Phonics_Word_G",
        "*_WordPuzzleMatch_Pic_Word_Phonics_G",
        "*_WordPuzzleMatch_Pic_word_Word_G",
        "*_WordScramble_INITIAL_G",
        "*_WordScramble_ENDBLANK_G",
        "*_Jackpot_Pic_To_Text_G",
        "*_Gameboy_match2_G",
        "*_Moving_jump_Pic_To_Letter_G",
        "*_Moving_jump_Letter_To_Letter_G",
        "*_Moving_jump_Letter_To_Pic_G",
    };
    std::vector<CapitalCase> cases;
    // A pattern is entered twice, once for either way of capitalising, so a new scene needs no
    // more than its line in the list above.
    for (const std::string& scene : scenes) {
        for (const Capitals capitals : {Capitals::First, Capitals::Whole}) cases.push_back({scene, capitals});
    }
    return cases;
}

// The blank first argument leaves the suite without a prefix, so a test is called, for example,
// CapitalLetters.EveryRoundIsWonWithAllItsCandies/Cook_Letter_G_Moon.
INSTANTIATE_TEST_SUITE_P(, CapitalLetters, testing::ValuesIn(Cases()), PrintCase);

TEST(CapitalLettersTest, BananaAsksForAnAppleByItsLetter) {
    const std::string scene = HeadlessApp::SceneLike("*_Banana_ALPHABET_IMAGE_G");
    // With `all` set, the word that the round deals has a capital whichever it is, so the test
    // does not depend on the order of dealing.
    QuestTests::Lesson lesson(scene, {Capitalised(scene, Capitals::First, true)});
    Child& child = lesson.child;
    child.Wait(1);
    // Counted before the tap, so that what was said while the game opened cannot pass for the
    // reply to it.
    const size_t said = child.Said().size();
    child.Tap(Child::At({2.9f, 1.85f}));
    lesson.Until([&] { return child.Said().size() > said; });
    // A letter is one character long; the whole word "Apple" would give 5.
    EXPECT_EQ(child.LastSaid().size(), 1) << child.LastSaid() << " was asked";
}

TEST(CapitalLettersTest, TheRocketsCutACapitalAtTheLessonsOwnLetter) {
    for (const char* pattern : {"*_WordPuzzleMatch_Pic_Phonics_Word_G", "*_WordPuzzleMatch_Pic_Word_Phonics_G"}) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        QuestTests::Lesson lesson(scene, {Capitalised(scene, Capitals::Whole, true)});
        // The log is read after the whole lesson, when its rounds have had their chance to write
        // the line. The text looked for has to stay in step with the wording the game logs.
        lesson.PlayOut();
        // Cut at its own letter, a word would fly with a piece that has no sound.
        EXPECT_FALSE(lesson.app.Logged("No letter of the lesson cuts")) << pattern;
    }
}

}  // namespace
}  // namespace pemby
