/*
 * Plays flag rounds through a simulated child and checks the seconds between ticks, effects,
 * speech and candy, what a paused or stepped round leaves behind, and which questions are passed
 * over. A test builds a Lesson and waits for a tick, after which the flags can be read; then it
 * raises a flag, taps one of the teacher's pictures or lets the game's own player go on. Every
 * Until call measures from the moment it is made, so the order of the calls is part of what is
 * checked. The managers are reached through global instances, which are read while a Lesson is
 * running.
 */
#include "games/Unplayable.h"
#include "games/quest/Lessons.h"
#include "games/quest/flag_up_down/QuestManager.h"
#include "kit/GameHistoryManager.h"

namespace pemby {
namespace {

using namespace QuestTests;

// Waits for a tick that comes after the call, not for one already heard, so a second call within
// the same countdown lets another tick go by.
std::vector<Shown> AwaitFlags(Lesson& game) {
    game.UntilHeard("tick");
    return game.child.Pictures();
}

/// The finger goes down in the first frame, so that timings count from the pick.
void Raise(Lesson& game, bool right) {
    const std::vector<Shown> flags = AwaitFlags(game);
    // Needs two flags, one of them showing the word last said. If flag 0 is that one, `right`
    // gives true == true and picks 0, while a wrong pick gives true == false and takes 1; if flag
    // 1 is that one, both choices swap.
    game.child.Press(flags.at((flags.at(0).word == game.child.LastSaid()) == right ? 0 : 1).Centre());
    game.child.Release();
}

/// As saved for the parents.
int RecordedCorrect() {
    // Reads the file back instead of asking the manager, so an answer counts here only once it has
    // been written out.
    return GameHistory::FromJson(Files::ReadText(GameHistoryManager::instance->jsonFilePathAll)).value().CorrectAnswers;
}

TEST(FlagUpDownTest, ATimeOutAWrongFlagAndARightOneKeepTheirTimings) {
    Lesson game("*_FlagUpDown_Sound_To_Pic_G");
    AwaitFlags(game);
    const std::string question = game.child.LastSaid();
    // AwaitFlags returned on the first tick, so the 3.2 s run from there, and that tick is one of
    // the three counted below.
    EXPECT_NEAR(game.UntilHeard("wrong_"), 3 + 0.2, kSlack);
    EXPECT_EQ(game.child.TimesHeard("tick"), 3);
    EXPECT_NEAR(game.UntilSaid(), 2, kSlack);

    Raise(game, false);
    EXPECT_NEAR(game.UntilHeard("wrong_"), 1, kSlack);
    // 0.1 s to the sigh and 1.9 s on to the speech make 2 s after the wrong effect, the same gap
    // as after the time-out above.
    EXPECT_NEAR(game.UntilHeard("sigh"), 0.1, kSlack);
    EXPECT_NEAR(game.UntilSaid(), 1.9, kSlack);
    EXPECT_EQ(game.child.LastSaid(), question);

    Raise(game, true);
    EXPECT_NEAR(game.UntilHeard("right_"), 0.8, kSlack);
    EXPECT_NEAR(game.UntilCandy(), 2.2, kSlack);
    EXPECT_NEAR(game.UntilSaid(), 2, kSlack);
    EXPECT_NE(game.child.LastSaid(), question);
}

TEST(FlagUpDownTest, AQuestionIsWonThoughTheAnswersLackItOrOfferNoRival) {
    // The first list lacks the asked word altogether; the second has it, but its only other word
    // shares the first letter. The check for "duck" has something to catch in the second case
    // only.
    for (const std::vector<std::string>& answers : {std::vector<std::string>{"fish"}, {"dog", "duck"}}) {
        Lesson game("*_FlagUpDown_Sound_To_Pic_G", {WordsOf("Question", {"dog"}), WordsOf("Example", answers)});
        EXPECT_FALSE(Find(AwaitFlags(game), "duck")) << "it begins like the right one";
        EXPECT_TRUE(game.IsWon());
    }
}

TEST(FlagUpDownTest, WhileTheTeacherHasPausedAFlagOnlySaysItsWord) {
    Lesson game("*_FlagUpDown_Sound_To_Pic_M");
    const std::vector<Shown> flags = AwaitFlags(game);
    game.app.TapPicture("pause");
    for (const Shown& flag : flags) {
        game.child.Tap(flag.Centre());
        EXPECT_EQ(game.child.LastSaid(), flag.word);
    }
    game.app.TapPicture("play");
    // In the timing test 3.2 s pass between the first tick and this effect. The pause came soon
    // after that tick, so nearly all of it must still be left.
    EXPECT_NEAR(game.UntilHeard("wrong_"), 3, 0.3) << "the countdown goes on where it was";
}

TEST(FlagUpDownTest, ATeachersStepLeavesTheOldRoundsReactionBehind) {
    {
        Lesson game("*_FlagUpDown_Sound_To_Pic_M");
        Raise(game, true);
        game.child.Wait(1);
        game.app.TapPicture("Next");
        game.child.Wait(5);
        // The teacher's step alone takes the count from 1 to 2. Had the right flag's own way on
        // still run within the 5 s, it would stand at 3.
        EXPECT_EQ(FlagUpDown::QuestManager::instance->_countManager->count(), 2) << "after a right flag";
    }
    {
        Lesson game("*_FlagUpDown_Sound_To_Pic_M");
        Raise(game, false);
        // After a wrong flag the effect comes at 1 s, the sigh at 1.1 s and the repeated question
        // at 3 s, so a step at 1.5 s falls while that repeat is still to come.
        game.child.Wait(1.5f);
        game.app.TapPicture("Next");
        // Both counts are taken after the step, so that the differences below belong to the new
        // round alone.
        const size_t said = game.child.Said().size();
        const int ticks = game.child.TimesHeard("tick");
        game.UntilHeard("tick");
        EXPECT_NEAR(game.UntilHeard("wrong_"), 3 + 0.2, kSlack) << "after a wrong flag, the new countdown runs out";
        EXPECT_EQ(game.child.TimesHeard("tick") - ticks, 3);
        EXPECT_EQ(game.child.Said().size() - said, 1U) << "the new question is asked once";
    }
}

TEST(FlagUpDownTest, ARightFlagKeepsItsCandyThroughATeachersStep) {
    // The candy is due 2 s after the flag, and the way on to the next question 2 s after that.
    for (const float stepAfter : {1.0f, 3.0f}) {
        Lesson game("*_FlagUpDown_Sound_To_Pic_M");
        // Only the difference from this reading can be credited to the flag raised below.
        const int recorded = RecordedCorrect();
        Raise(game, true);
        game.child.Wait(stepAfter);
        game.app.TapPicture("Next");
        game.child.Wait(4);
        EXPECT_EQ(game.child.Candies(), 1) << "a step " << stepAfter << " s after the flag";
        EXPECT_EQ(RecordedCorrect() - recorded, 1) << "a step " << stepAfter << " s after the flag";
        EXPECT_EQ(FlagUpDown::QuestManager::instance->_countManager->count(), 2) << "and no round is skipped";
    }
}

TEST(FlagUpDownTest, AQuestionThatNamesNoArticleIsPassedOverWithoutACandy) {
    // The name egg_an ends in "an", which the wordSound entries have; pig ends in neither "a" nor
    // "an". One candy and one round passed then account for both questions.
    Lesson game("L4B2W3_FlagUpDown_Word_To_Pic_G", {{{"Question", "egg_an", "text_an_1f41", "egg"},
                                                     {"Example", "egg_a", "text_a_0821", "egg"},
                                                     {"Question", "pig", "pig", "pig"},
                                                     {"wordSound", "a", "", "word_a"},
                                                     {"wordSound", "an", "", "an"}}});
    game.PlayOut();
    EXPECT_TRUE(game.app.Celebrating());
    EXPECT_EQ(game.child.Candies(), 1);
    EXPECT_EQ(UnplayableTests::RoundsPassed(game.app), 1);
    EXPECT_THAT(game.app.TakeErrors(), testing::IsEmpty());
}

TEST(FlagUpDownTest, WhileARoundGoesByTheFlagsOfferNothingOfTheRoundBefore) {
    int afterARound = 0;
    // The seed decides which question comes first. Only a lesson that starts with egg can show
    // something left over when pig goes by, so the others are skipped.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Lesson game("L4B2W3_FlagUpDown_Word_To_Pic_G",
                    {{{"Question", "egg_an", "text_an_1f41", "egg"},
                      {"Example", "egg_a", "text_a_0821", "egg"},
                      {"Question", "pig", "pig", "pig"},
                      {"wordSound", "a", "", "word_a"},
                      {"wordSound", "an", "", "an"}}},
                    seed);
        const FlagUpDown::QuestManager& quest = *FlagUpDown::QuestManager::instance;
        if (quest.questWord.name == "pig") continue;
        ++afterARound;
        // Ends the player's run when pig comes up, so that the loop below watches that round from
        // its start.
        game.child.stopWhen = [&] { return quest.questWord.name == "pig"; };
        game.PlayOut();
        const auto flagsBare = [&] {
            return !game.app.FindPicture("text_an_1f41") && !game.app.FindPicture("text_a_0821");
        };
        // Looks before it waits, so the 20 samples cover 0 to 1.9 s of the round.
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(flagsBare()) << "seed " << seed << ", " << i * 0.1 << " s into the round";
            game.app.Wait(0.1f);
        }
    }
    // Without this the test would pass unchecked if every seed put pig first.
    EXPECT_GT(afterARound, 0);
}

TEST(FlagUpDownTest, TheCounterMovesTheRoundOneStepAtATime) {
    Lesson game("*_FlagUpDown_Sound_To_Pic_M");
    AwaitFlags(game);
    const std::string first = game.child.LastSaid();
    FlagUpDown::QuestManager& quest = *FlagUpDown::QuestManager::instance;
    // A jump from 1 to 4 is more than one step, so the round stays at 1. Replay then brings the
    // counter back to 1 and asks the first question again.
    quest._countManager->SetCount(4);
    EXPECT_EQ(quest.currentRound, 1);
    game.app.TapPicture("Replay");
    AwaitFlags(game);
    EXPECT_EQ(quest._countManager->count(), 1);
    EXPECT_EQ(game.child.LastSaid(), first);
}

}  // namespace
}  // namespace pemby
