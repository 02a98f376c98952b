/*
 * Runs the fish-catching game without a screen and checks it through its manager's state, the
 * names of the fish that appear, the sounds and the candies. A test launches a scene, often with a
 * tiny list of its own, then reads the stream of fish or presses the buoy when the right one is in
 * the ring, and waits for the game to return to play or to end. Times are measured in game seconds
 * and compared to within a few frames. The later tests give the game lists that lack words or
 * letters, to see which rounds go by and what is dealt in place of what is missing.
 */
#include "games/Unplayable.h"
#include "games/catch/CatchFixture.h"
#include "games/catch/catch_bottom/CatController.h"
#include "games/catch/catch_bottom/GameManager.h"
#include "kit/rounds/TopBarManager.h"

namespace pemby::CatchBottom {
namespace {

using namespace testing;

class CatchBottomTest : public CatchFixture {
protected:
    // The manager is reached through a static pointer, so this may be called only after Launch has
    // built the scene.
    static GameManager& Game() { return *GameManager::inst; }
    static bool InPlay() { return Game().gameState() == GameState::PLAY; }
    std::vector<std::string> Stream(size_t count) { return NextNames<CatchObject>(Game(), count); }

    /// Presses when the next right fish is in the middle of the ring.
    void CatchTheAnswer() {
        const float ring = Game().Object().GetInChildren<CatchArea>()->Object().Position().x;
        TimeUntil([&] {
            return std::ranges::any_of(Game().Object().AllInChildren<CatchObject>(), [&](const CatchObject* fish) {
                // Both conditions must hold for the same fish: a wrong one in the ring, or a right
                // one still on its way, does not trigger the press.
                return std::abs(fish->Object().Position().x - ring) < 0.1f && Game().CheckAnswer(fish->word());
            });
        });
        app.TapPicture("buoy");
    }
};

TEST_F(CatchBottomTest, AFishComesEverySecondAndTheAnswerIsTheSecondOfEveryPass) {
    Launch("*_CatchBottom_IMAGE_IMAGE_G");
    const std::string answer = Game().wordInfo[0].name;
    const std::vector<std::string> pass = Stream(4);
    EXPECT_EQ(pass[1], answer);
    EXPECT_EQ(std::ranges::count(pass, answer), 1);
    const double start = Time::Now();
    // The second pass must repeat the first in the same order. Timing begins at the fourth fish,
    // so four more at one a second take 4 seconds.
    EXPECT_EQ(Stream(4), pass);
    EXPECT_NEAR(Time::Now() - start, 4, kFrame);

    const Ref<CatchObject> fish = NextItem<CatchObject>(Game());
    // The way from x to -x is twice the distance to the middle. A fish met at -8 with a speed of 2
    // would need 16 / 2 = 8 seconds; the minus sign makes the result positive for either
    // direction.
    const double crossing = -2 * fish->Object().Position().x / fish->velocity.x;
    // The Ref turns empty when the fish is destroyed, which is how its leaving is noticed.
    EXPECT_NEAR(TimeUntil([&] { return !fish; }), crossing, 3 * kFrame);
}

TEST_F(CatchBottomTest, LettersComeInTheOrderOfTheirList) {
    Launch("*_CatchBottom_BLANK_PHONICS_M_G");
    EXPECT_THAT(Stream(7), ElementsAre("a", "e", "i", "o", "u", "a", "e"));
}

// Of four words the third fish already brings the ending: no dance after two, dancing after one
// more.
TEST_F(CatchBottomTest, AStudyEndsOneFishShortOfItsWords) {
    Launch("*_CatchBottom_STUDY_G", {{"word", {"cat", "dog", "bus", "pig"}}});
    Stream(2);
    EXPECT_FALSE(app.Celebrating());
    Stream(1);
    EXPECT_TRUE(app.Celebrating());
}

TEST_F(CatchBottomTest, WithTwoWordsTheAnswerStillComes) {
    Launch("*_CatchBottom_WORD_IMAGE_G", {{"word", {"cat", "dog"}}});
    const std::string answer = Game().wordInfo[0].name;
    EXPECT_THAT(Stream(4), ElementsAre(Ne(answer), answer, Ne(answer), answer));
}

TEST_F(CatchBottomTest, AMissSoundsAfterHalfASecondAndRepeatsTheRound) {
    Launch("*_CatchBottom_IMAGE_IMAGE_G");
    // Starts the catch directly, without waiting for a right fish, so that it misses.
    Game().catController->GoToCatch();
    EXPECT_NEAR(TimeUntil([&] { return app.Sounds().back().name == "boing"; }), 0.5, kFrame);
    TimeUntil(InPlay);
    // The count begins at 1, so this value means that the first round is still on.
    EXPECT_EQ(Game().count->count(), 1);
    EXPECT_EQ(TopBarManager::instance->candyCount, 0);
}

TEST_F(CatchBottomTest, TheLetterCanBeReplayedWhenFewerWordsAreLeftThanRoundsPlayed) {
    Launch("*_CatchBottom_PHONICS_IMAGE_G", {{"word", {"cat", "dog", "bus"}}, {"phonics", {"b", "c", "d"}}});
    for (int round = 0; round < 2; ++round) {
        CatchTheAnswer();
        TimeUntil(InPlay);
    }
    // Two rounds have taken their words out of the list, so the number of rounds played, 2, is now
    // past its single entry. An index taken from the round count would miss it.
    ASSERT_THAT(Game().wordInfo, SizeIs(1));
    const size_t heard = app.Sounds().size();
    Game().PlaySound();
    ASSERT_THAT(app.Sounds(), SizeIs(heard + 1));
    EXPECT_EQ(app.Sounds().back().name, "p_" + Game().wordInfo[0].name.substr(0, 1));
}

// Of pig, dog and bus only pig begins with the one letter given, so one round yields a candy and
// the other two are logged as going by.
TEST_F(CatchBottomTest, RoundsWithoutAWordForAnyLetterGoByWithoutACandy) {
    Launch("*_CatchBottom_PHONICS_IMAGE_G", {{"word", {"pig", "dog", "bus"}}, {"phonics", {"p"}}});
    CatchTheAnswer();
    TimeUntil([] { return Game().gameState() == GameState::END; });
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
    EXPECT_EQ(
        std::ranges::count_if(app.LogLines(), [](const std::string& line) { return pemby::Contains(line, "goes by"); }),
        2);
}

TEST_F(CatchBottomTest, WhenNoRoundCanBeMadeEachGoesByOnceAndTheGameSaysSo) {
    Launch("*_CatchBottom_PHONICS_IMAGE_G", {{"word", {"dog", "bus"}}, {"phonics", {"p"}}});
    app.Wait(10);
    EXPECT_EQ(UnplayableTests::RoundsPassed(app), 2);
    EXPECT_TRUE(UnplayableTests::NoticeShown(app));
    // TakeErrors also clears the expected error; left in place, it would fail the check in
    // TearDown.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("cannot be played")));
    EXPECT_NE(Game().gameState(), GameState::END);
    EXPECT_FALSE(app.Celebrating());
}

TEST_F(CatchBottomTest, ATeachersStepEndsTheCatchThatIsUnderWay) {
    Launch("*_CatchBottom_*_M");
    CatchTheAnswer();
    app.TapPicture("Next");
    // Waits the full 8 seconds for play to break off and requires that it does not: the
    // interrupted catch must not go on to finish in the new round.
    EXPECT_FALSE(app.WaitUntil([] { return !InPlay(); }, 8));
    EXPECT_EQ(Game().count->count(), 2);
}

/// A letter list that lacks the round's letter or ending, and what the stream must bring for it.
struct Lacking {
    std::string name;
    const char* scene;
    std::string word;
    std::vector<std::string> phonics;
    // What the round needs and `phonics` leaves out.
    std::string dealt;
};

// GoogleTest finds this by its name and prints the scene in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const Lacking& lesson, std::ostream* out) {
    *out << lesson.scene;
}

class ShortLetterListTest : public CatchBottomTest, public WithParamInterface<Lacking> {};

TEST_P(ShortLetterListTest, TheStreamBringsTheRoundsLetter) {
    Launch(GetParam().scene, {{"word", {GetParam().word}}, {"phonics", GetParam().phonics}});
    // One fish more than the list has letters, which leaves room for the added one: with t and p
    // given, s must be among three. The testing:: is needed because pemby has a Contains of its
    // own, which would be found first.
    EXPECT_THAT(Stream(GetParam().phonics.size() + 1), testing::Contains(GetParam().dealt));
    CatchTheAnswer();
    TimeUntil([] { return Game().gameState() == GameState::END; });
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
}

// The expected pieces come from the word's start, middle and end: s of sun, o of dog, -at of cat.
INSTANTIATE_TEST_SUITE_P(, ShortLetterListTest,
                         Values(Lacking{"FirstLetter", "*_CatchBottom_BLANK_PHONICS_G", "sun", {"t", "p"}, "s"},
                                Lacking{"MiddleLetter", "*_CatchBottom_BLANK_PHONICS_M_G", "dog", {"a"}, "o"},
                                Lacking{"Ending", "*_CatchBottom_IMAGE_PHONICS_G", "cat", {"-an", "-og"}, "-at"}),
                         [](const TestParamInfo<Lacking>& info) { return info.param.name; });

}  // namespace
}  // namespace pemby::CatchBottom
