/*
 * Runs lessons of a game of falling bubbles and checks how a catch is judged, what follows it and
 * how awkward word lists end. Several tests skip the falling and call onAnswerDown on the running
 * QuestManager, after UntilOpen has waited for the field to open. A Lesson holds the app and its
 * Child, so each game played gets a Lesson of its own. The Until calls return seconds, so a chain
 * of them measures each pause from the end of the one before.
 */
#include "games/Unplayable.h"
#include "games/quest/Lessons.h"
#include "games/quest/fall_and_receive/QuestManager.h"

namespace pemby {
namespace {

using namespace FallAndReceive;
using namespace QuestTests;

constexpr const char* kPictureScene = "*_FallAndReceive_Pic_To_Pic_G";

double UntilOpen(Lesson& game) {
    // Returns the seconds waited. It can measure the pause after a catch only because the catch
    // takes the state out of START at once.
    return game.Until([] { return GameManager::instance->GS == FallAndReceive::GameState::START; });
}

TEST(FallAndReceiveTest, ARoundKeepsItsTimings) {
    Lesson game(kPictureScene);
    UntilOpen(game);
    QuestManager& quest = *QuestManager::Instance;
    EXPECT_NEAR(game.Until([&] { return game.child.Pictures().size() == 2; }), 1, 0.1) << "a bomb, then a bubble";
    quest.onAnswerDown("another word");
    EXPECT_NEAR(UntilOpen(game), 0.9, kSlack);
    // From here each wait starts where the last one ended: the candy after 1 s, the next word 3 s
    // later, the field open 2 s after that, 6 s in all.
    quest.onAnswerDown(quest.questWord.name);
    EXPECT_NEAR(game.UntilCandy(), 1, kSlack);
    EXPECT_EQ(game.child.Pictures().size(), 1U) << "the field is clear";
    EXPECT_NEAR(game.UntilSaid(), 3, kSlack);
    EXPECT_NEAR(UntilOpen(game), 2, kSlack);
}

TEST(FallAndReceiveTest, ACatchIsJudgedByWhatItsBubbleShows) {
    using enum GameCategory;
    using enum WordMode;
    struct Case {
        GameCategory category;
        WordMode mode;
        const char* item;
        bool answersCat;
    };
    // In the letter categories a shared first letter is enough, so "cup" answers "cat", unless the
    // case differs, as with "Cup" in Word_To_Letter, or UpperToLower puts the whole word on the
    // bubble. In Pic_To_Word the whole name counts, and in Basic_To_Word even "dog" is right.
    for (const auto& [category, mode, item, answersCat] : std::initializer_list<Case>{
             {Pic_To_Letter, ToDefault, "cup", true},
             {Sound_To_Letter, ToUpper, "Cup", true},
             {Word_To_Letter, ToDefault, "Cup", false},
             {Word_To_Letter, UpperToLower, "cup", false},
             {Word_To_Letter, UpperToLower, "c", true},
             {Pic_To_Word, ToDefault, "cup", false},
             {Letter_To_Pic, ToLower, "Cup", true},
             {FirstBlank_Letter, ToUpper, "cup", true},
             {FirstBlank_Letter, ToLower, "dog", false},
             {Basic_To_Word, ToDefault, "dog", true},
             // A name is the same name in capitals, but where the case is what is asked.
             {Word_To_Sound, ToDefault, "Cat", true},
             {Pic_To_Pic, ToDefault, "CAT", true},
             {UpperLower_LowerUpper, ToDefault, "Cat", false},
         }) {
        EXPECT_EQ(Answers(category, mode, item, "cat"), answersCat) << RulesOf(category).name << " " << item;
    }
}

TEST(FallAndReceiveTest, ACatchSaysAWordOnlyWhenItIsRight) {
    using enum WordMode;
    struct Case {
        const char* scene;
        WordMode mode;
    };
    // "Seal" shares no first letter with "sun" as stored, and its bubble shows the whole word with UpperToLower.
    for (const auto& [scene, mode] : std::initializer_list<Case>{{"*_FallAndReceive_Pic_To_Letter_G", ToDefault},
                                                                 {"*_FallAndReceive_Pic_To_Letter_G", UpperToLower},
                                                                 {"*_FallAndReceive_Letter_To_Word_G", ToDefault}}) {
        Lesson game(scene, {WordsOf("Question", {"sun"}),
                            WordsOf("Example", {"sun", "socks"}),
                            {{"Example", "Seal", "seal", "seal"}}});
        GameManager::instance->WB = mode;
        UntilOpen(game);
        // A spoken "seal" would raise this count. The wrong catch leaves the question standing, so
        // "sun" can still be caught once the field opens again.
        const size_t said = game.child.Said().size();
        QuestManager::Instance->onAnswerDown("Seal");
        game.UntilHeard("wrong_");
        EXPECT_EQ(game.child.Said().size(), said) << scene << " " << int(mode) << ": a wrong catch says nothing";
        UntilOpen(game);
        QuestManager::Instance->onAnswerDown("sun");
        game.UntilSaid();
        EXPECT_EQ(game.child.LastSaid(), "sun");
    }
}

TEST(FallAndReceiveTest, ATeachersStepLeavesTheOldRoundsReactionBehind) {
    {
        Lesson game("*_FallAndReceive_*_M");
        UntilOpen(game);
        QuestManager& quest = *QuestManager::Instance;
        quest.onAnswerDown(quest.questWord.name);
        // Going by the timings in the first test, 1.5 s lies after the candy and before the next
        // word at 4 s. The 5 s wait below outlasts that point, so a change still pending would
        // move the game on a second time.
        game.child.Wait(1.5f);
        game.app.TapPicture("Next");
        game.child.Wait(5);
        EXPECT_EQ(quest._countManager->count(), 2) << "after a right catch";
        EXPECT_EQ(quest.currentRound, 1);
    }
    {
        Lesson game("*_FallAndReceive_*_M");
        UntilOpen(game);
        QuestManager::Instance->onAnswerDown("another word");
        // A wrong catch alone reopens the field after 0.9 s. If that were still pending, the new
        // round would open before its 2 s.
        game.app.TapPicture("Next");
        EXPECT_NEAR(UntilOpen(game), 2, 0.1) << "after a wrong catch, the new round opens after its own lead-in";
    }
}

TEST(FallAndReceiveTest, AwkwardListsCanBeWon) {
    struct Case {
        const char* what;
        const char* scene;
        Lists lists;
    };
    const std::vector<Case> cases{
        {"no substitutes",
         kPictureScene,
         {WordsOf("Question", {"dog", "fish", "cat"}), WordsOf("Example", {"dog", "fish", "cat"})}},
        {"a repeated question",
         kPictureScene,
         {WordsOf("Question", {"dog", "dog"}), WordsOf("Example", {"dog", "fish"}), WordsOf("temp", {"cat"})}},
        {"no answer among the examples", kPictureScene, {WordsOf("Question", {"dog"}), WordsOf("Example", {"fish"})}},
        {"more rounds than words",
         "*_FallAndReceive_Basic_To_Pic_G",
         {WordsOf("Question", {"dog", "cat"}), WordsOf("Example", {"dog"})}},
    };
    for (const Case& each : cases) EXPECT_TRUE(Lesson(each.scene, each.lists).IsWon()) << each.what;
}

TEST(FallAndReceiveTest, ALetterWithoutItsOtherCaseAmongTheExamplesIsPassedOverWithoutACandy) {
    // Question "B" has no example, so its round is passed without a candy; "a" has one, with the
    // picture of the other case, and earns the single candy.
    Lesson game("*_FallAndReceive_UpperLower_LowerUpper_G", {{{"Question", "a", "letter_a_upper", "A"},
                                                              {"Question", "B", "letter_b_lower", "B"},
                                                              {"Example", "a", "letter_a_lower", "A"}}});
    game.PlayOut();
    EXPECT_TRUE(game.app.Celebrating());
    EXPECT_EQ(game.child.Candies(), 1);
    EXPECT_EQ(UnplayableTests::RoundsPassed(game.app), 1);
    EXPECT_THAT(game.app.TakeErrors(), testing::IsEmpty());
}

TEST(FallAndReceiveTest, ASubstituteFallsInPlaceOfAnAnsweredWord) {
    Lesson game(kPictureScene,
                {WordsOf("Question", {"dog", "fish"}), WordsOf("Example", {"dog", "fish"}), WordsOf("temp", {"cat"})});
    UntilOpen(game);
    // Copied, because questWord changes with the next round.
    const std::string answered = QuestManager::Instance->questWord.name;
    QuestManager::Instance->onAnswerDown(answered);
    // After a right catch the next round opens in 6 s (1 + 3 + 2), and 3.5 s more give its bubbles
    // time to appear.
    game.child.Wait(6 + 3.5f);
    EXPECT_TRUE(Find(game.child.Pictures(), "cat"));
    EXPECT_FALSE(Find(game.child.Pictures(), answered));
}

TEST(FallAndReceiveTest, AFirstBlankIsFilledInAnyCase) {
    Lesson game("*_FallAndReceive_FirstBlank_Letter_G");
    GameManager::instance->WB = WordMode::ToUpper;
    EXPECT_TRUE(game.IsWon());
}

}  // namespace
}  // namespace pemby
