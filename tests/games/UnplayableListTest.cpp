// What every game does with a word list from which it cannot make a single round.

#include <gmock/gmock.h>

#include <set>

#include "games/Unplayable.h"

namespace pemby {
namespace {

using UnplayableTests::ExpectNotice;

/// The first scene of each game in each of its modes, but for the games that play a list of their own.
std::vector<std::string> EachGameAndMode() {
    const std::set<std::string> ownLists{"FlashCardBasicPhonics", "FillInTheBlanks"};
    // The key joins the game with its teacher flag, so a game that has scenes in both modes is
    // tested twice, once in either.
    std::set<std::pair<std::string, bool>> games;
    std::vector<std::string> scenes;
    for (const std::string& scene : HeadlessApp::ScenesLike("*")) {
        const Settings settings = HeadlessApp::SettingsOf(scene);
        if (ownLists.contains(settings.game)) continue;
        // insert reports true only for a pair not met before, so the first scene in the order of
        // ScenesLike stands for the later ones of its game and mode.
        if (games.insert({settings.game, settings.teacher}).second) scenes.push_back(scene);
    }
    return scenes;
}

class EveryGameAndMode : public testing::TestWithParam<std::string> {};

// The list is not empty, but its two entries are of a type made up for the test, so the game has
// to judge by type and not by length. The notice has 5 seconds to come instead of the default 30.
TEST_P(EveryGameAndMode, SaysSoWhenItsListHoldsNothingOfWhatItPlays) {
    ExpectNotice(GetParam(), {{"stranger", "cat", "cat", "cat"}, {"stranger", "dog", "dog", "dog"}}, 5);
}

// The scene's name serves unchanged as the test's name, so it may hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sample, EveryGameAndMode, testing::ValuesIn(EachGameAndMode()),
                         [](const auto& scene) { return scene.param; });

/// The sample's list of the first scene like `pattern`, without the entries of one type.
std::vector<Entry> Without(const std::string& pattern, const std::string& type) {
    std::vector<Entry> list = HeadlessApp::WordListOf(HeadlessApp::SceneLike(pattern));
    std::erase_if(list, [&](const Entry& entry) { return entry.type == type; });
    // Keeps the list from being empty even where the erased type was the only one in it.
    list.push_back({"stranger", "cat", "cat", "cat"});
    return list;
}

TEST(UnplayableListTest, WithoutTheListThatSetsTheRoundsTheGameSaysSo) {
    const struct {
        const char* scene;
        const char* missing;
    } cases[] = {
        {"*_Collect_P_IMAGE_G", "phonics"},        {"*_Collect_TEXT_MIXLIST_G", "word"},
        {"*_CatchBottom_IMAGE_IMAGE_G", "word"},   {"*_ExhaustFumes_Pic_To_Pic_G", "word"},
        {"*_RollingObject_IMAGE_IMAGE_G", "word"}, {"*_TapRaising_IMAGE_IMAGE_G", "word"},
    };
    // The checks themselves sit in ExpectNotice, so the trace is what tells which scene of the
    // table failed.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        ExpectNotice(HeadlessApp::SceneLike(each.scene), Without(each.scene, each.missing));
    }
}

// Here the types are in place but their contents do not fit together: in the second list the words
// goat and dog stand beside the single letter m, which begins neither. Passing over all the rounds
// must not count as having won them, so the notice is required and the dance forbidden.
TEST(UnplayableListTest, WhenEveryRoundIsPassedOverTheGameSaysSoInsteadOfDancing) {
    const struct {
        const char* scene;
        std::vector<Entry> list;
    } cases[] = {
        {"L4B2W3_FlagUpDown_Word_To_Pic_G",
         {{"Question", "pig", "pig", "pig"},
          {"Question", "dog", "dog", "dog"},
          {"Example", "egg_a", "text_a_0821", "egg"},
          {"wordSound", "a", "", "word_a"}}},
        {"*_Olympic_Letter_To_Pic_G",
         {{"word", "goat", "goat", "goat"},
          {"word", "dog", "dog", "dog"},
          {"_word", "goat", "goat", "goat"},
          {"_word", "dog", "dog", "dog"},
          {"phonics", "m", "letter_m_lower", "p_m"}}},
        {"*_FallAndReceive_UpperLower_LowerUpper_G",
         {{"Question", "B", "letter_b_lower", "B"},
          {"Question", "C", "letter_c_lower", "C"},
          {"Example", "a", "letter_a_lower", "A"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        ExpectNotice(HeadlessApp::SceneLike(each.scene), each.list);
    }
}

}  // namespace
}  // namespace pemby
