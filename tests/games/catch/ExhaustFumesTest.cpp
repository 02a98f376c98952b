/*
 * Plays the ExhaustFumes lessons, in which named puffs stream past and the one that answers the
 * question must be touched. The tests read the stream as a list of names and call a puff's touch
 * handler directly, so no screen position is involved. A touch then runs on through the spoken
 * answer, the candy and the next round or the end, and the tests time those stretches. The later
 * tests give lists that lack an answer, to see whether the round is filled in, passed over or
 * kept.
 */
#include "games/catch/CatchFixture.h"
#include "games/catch/exhaust_fumes/GameManager.h"
#include "games/catch/exhaust_fumes/QuizObject.h"
#include "games/catch/exhaust_fumes/SmokeObject.h"
#include "kit/rounds/Count.h"
#include "kit/rounds/TopBarManager.h"

namespace pemby::ExhaustFumes {
namespace {

using namespace testing;

class ExhaustFumesTest : public CatchFixture {
protected:
    static GameManager& Game() { return *GameManager::inst; }
    static bool InPlay() { return Game().gameState() == GameState::PLAY; }
    static bool HasEnded() { return Game().gameState() == GameState::END; }
    std::vector<std::string> Stream(size_t count) { return NextNames<SmokeObject>(Game(), count); }
    void Touch(const std::string& name) { ItemNamed<SmokeObject>(Game(), name).Touched(); }
};

TEST_F(ExhaustFumesTest, PuffsRepeatOneOrderAndTheirTimerRestsBetweenRounds) {
    Launch("*_ExhaustFumes_Pic_To_Pic_G");
    const std::vector<std::string> order = Stream(5);
    // Taken right after the fifth puff, so the next five last five whole intervals of 0.9 s, or
    // 4.5 s.
    const double start = Time::Now();
    EXPECT_EQ(Stream(5), order);
    EXPECT_NEAR(Time::Now() - start, 5 * 0.9, kFrame);

    SmokeObject& answer = ItemNamed<SmokeObject>(Game(), Game().quizWindow->word().name);
    // Uses up 0.8 s of the 0.9 s interval before the answer. The timer rests until play resumes,
    // so the next puff is due 0.1 s after that; a timer that started afresh would need 0.9 s.
    app.Wait(0.8f);
    answer.Touched();
    const float said = app.Sounds().back().length;
    EXPECT_NEAR(TimeUntil([] { return TopBarManager::instance->candyCount == 1; }), said + 0.5, kFrame);
    EXPECT_NEAR(TimeUntil(InPlay), 2, kFrame);
    const double resumed = Time::Now();
    Stream(1);
    EXPECT_NEAR(Time::Now() - resumed, 0.1, kFrame);
}

TEST_F(ExhaustFumesTest, AWrongTapGreysEveryPuffForAMoment) {
    Launch("*_ExhaustFumes_First_Blank_Letter_G", {{"word", {"cat"}}, {"_word", {"c", "d"}}});
    // This is the puff that was not tapped, which shows that the grey spreads beyond the wrong
    // one. It is grey at 0.3 s and white again by 0.65 s.
    const SmokeObject& other = ItemNamed<SmokeObject>(Game(), "c");
    Touch("d");
    app.Wait(0.3f);
    EXPECT_LT(other.smokeSprite->color.r, 0.7f);
    app.Wait(0.35f);
    EXPECT_EQ(other.smokeSprite->color, Palette::kWhite);
    EXPECT_TRUE(InPlay());
}

TEST_F(ExhaustFumesTest, AnEndingAnswersALastLetterThatIsNotInTheList) {
    Launch("*_ExhaustFumes_Last_Blank_Letter_G", {{"word", {"cat"}}, {"_word", {"-at", "-an"}}});
    Touch("-at");
    // The list has no plain t. The ending "-at" is accepted in its place, yet only the missing
    // last letter is added in red.
    EXPECT_EQ(Game().quizWindow->board->quizWindowText->text, "ca<color=#FF0000>t</color>");
    TimeUntil(HasEnded);
    EXPECT_NEAR(TimeUntil([&] { return app.Celebrating(); }), 2, kFrame);
}

TEST_F(ExhaustFumesTest, ExtrasTakeThePlaceOfAnAnsweredPicture) {
    Launch("*_ExhaustFumes_Letter_To_Pic_G",
           {{"word", {"cat", "dog"}}, {"_word", {"c", "d"}}, {"extra", {"pig", "van"}}});
    // Either word may be asked first, so the test looks at the letter in the window and answers
    // accordingly.
    const bool catFirst = Game().quizWindow->word().name == "c";
    Touch(catFirst ? "cat" : "dog");
    TimeUntil(InPlay);
    const std::string left = catFirst ? "dog" : "cat";
    // The unanswered picture keeps its turn, and the extras fill the other place one after
    // another.
    EXPECT_THAT(Stream(4), ElementsAre(left, "pig", left, "van"));
}

TEST_F(ExhaustFumesTest, APauseAfterTheEndBringsTheLastRoundBack) {
    Launch("*_ExhaustFumes_Letter_To_Pic_M", {{"word", {"cat"}}, {"_word", {"c"}}, {"extra", {"pig"}}});
    Touch("cat");
    TimeUntil(HasEnded);
    app.TapPicture("pause");
    app.TapPicture("play");
    ASSERT_TRUE(InPlay());
    Touch("cat");
    TimeUntil(HasEnded);
    // Outlasts the two seconds after which the ending test above sees its celebration, so one
    // still pending from the first end would show.
    app.Wait(3);
    EXPECT_FALSE(app.Celebrating());
}

TEST_F(ExhaustFumesTest, ARoundWithoutAQuestionGoesByWithoutACandy) {
    Launch("*_ExhaustFumes_Sound_To_Pic_G", {{"word", {"cat", "dog"}}, {"_word", {"cat"}}});
    // Only cat can be asked. The round for dog is passed over with one log line and no candy.
    Touch("cat");
    TimeUntil(HasEnded);
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
    EXPECT_EQ(std::ranges::count_if(app.LogLines(), [](const std::string& line) { return Contains(line, "goes by"); }),
              1);
}

TEST_F(ExhaustFumesTest, ATeacherWhoStepsOntoARoundThatCannotBeMadeStaysThere) {
    // No picture begins with the x, which the other round's c leaves playable.
    Launch("*_ExhaustFumes_Letter_To_Pic_M", {{"word", {"cat", "dog"}}, {"_word", {"c", "x"}}});
    app.Wait(2);
    EXPECT_EQ(Scenes::FindFirst<Count>()->count(), 1);
    app.TapPicture("Next");
    app.Wait(2);
    // The count stays on 2 after two seconds: under a teacher the round is neither skipped nor
    // taken for the end.
    EXPECT_EQ(Scenes::FindFirst<Count>()->count(), 2);
    EXPECT_FALSE(HasEnded());
}

/// A second list that lacks the answer to the only round, and what must fly for it.
struct Lacking {
    std::string name;
    const char* scene;
    std::vector<std::string> words;
    std::vector<std::string> second;
    std::string dealt;
};

void PrintTo(const Lacking& lesson, std::ostream* out) {
    *out << lesson.scene;
}

class ShortSecondListTest : public ExhaustFumesTest, public WithParamInterface<Lacking> {};

TEST_P(ShortSecondListTest, TheAnswerFliesAllTheSame) {
    Launch(GetParam().scene, {{"word", GetParam().words}, {"_word", GetParam().second}});
    const std::string& dealt = GetParam().dealt;
    // One more than the second list holds, because the answer joins it: two names need three puffs
    // for a full turn.
    EXPECT_THAT(Stream(GetParam().second.size() + 1), testing::Contains(dealt));
    ItemNamed<SmokeObject>(Game(), dealt);
    // A puff that has the right name but shows neither text nor picture would leave a child
    // nothing to choose by.
    EXPECT_TRUE(app.FindText(dealt) || app.FindPicture(dealt)) << dealt << " cannot be seen";
    Touch(dealt);
    TimeUntil(HasEnded);
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
}

// In the Picture case the puff that answers cat is dog, the one entry of the second list. In the
// other two the answer is made from the word: c or -at for cat.
INSTANTIATE_TEST_SUITE_P(, ShortSecondListTest,
                         Values(Lacking{"Letter", "*_ExhaustFumes_First_Blank_Letter_G", {"cat"}, {"d", "e"}, "c"},
                                Lacking{"Ending", "*_ExhaustFumes_Pic_To_Letter_G", {"cat"}, {"-og", "-un"}, "-at"},
                                Lacking{"Picture", "*_ExhaustFumes_Pic_To_Pic_G", {"cat"}, {"dog"}, "dog"}),
                         [](const TestParamInfo<Lacking>& info) { return info.param.name; });

}  // namespace
}  // namespace pemby::ExhaustFumes
