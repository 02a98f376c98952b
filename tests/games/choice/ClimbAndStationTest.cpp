/*
 * Plays two choice games headlessly, matched by the scene patterns "_Banana_" and "_GasStation_",
 * and checks what a player would notice: the words spoken, the candies, the pictures on show and
 * the seconds between them. A test builds a Quiz from a scene pattern and, where the content
 * matters, its own word lists, then taps examples and waits on conditions. Elapsed times are read
 * from the child's clock and compared with the expected ones within kSlack. The last test launches
 * nothing and calls the gas station's answer functions directly.
 */
#include <gmock/gmock.h>

#include "games/Unplayable.h"
#include "games/choice/gas_station/Answers.h"
#include "games/quest/Lessons.h"
#include "kit/rounds/Count.h"

namespace pemby {
namespace {

using QuestTests::WordsOf;
using testing::IsEmpty;

/// A tap takes a few frames.
constexpr double kSlack = 0.12;
/// Seconds for which a game has run when its launch returns, and from the end of a sound to its callback.
constexpr double kLaunched = 0.2;
constexpr double kCallbackGap = 0.5;

// Screen pixels.
const Rect kShells{{480, 0}, {1280, 300}};
const Rect kPumps{{640, 0}, {1280, 420}};

// Builds a list of single letters with the names that go with them: type "examples" and letter "p"
// give {"examples", "p", "letter_p_lower", "p_p"}. The order of the letters is kept, and so are
// duplicates.
std::vector<Entry> LettersOf(const std::string& type, const std::vector<std::string>& letters) {
    std::vector<Entry> entries;
    entries.reserve(letters.size());
    for (const std::string& letter : letters)
        entries.push_back({type, letter, "letter_" + letter + "_lower", "p_" + letter});
    return entries;
}

// Compares only the start of a text on the screen, so the rest of the message may change without
// breaking the tests.
bool SaysItCannotBePlayed(const HeadlessApp& app) {
    return std::ranges::any_of(app.Look(), [](const Seen& seen) { return seen.text.starts_with("게임 자료를"); });
}

// Adds timed waits and taps by first letter to the lesson fixture, whose constructors it inherits:
// a scene pattern alone keeps the scene's own lists, and a second argument gives others.
struct Quiz : QuestTests::Lesson {
    using Lesson::Lesson;

    // A wait that gives up records a failure but does not end the test, and the time spent is
    // still returned. A timing check on the result may therefore fail as well.
    double Until(const std::function<bool()>& condition) {
        const double start = child.Now();
        EXPECT_TRUE(child.WaitUntil(condition));
        return child.Now() - start;
    }
    // The number of spoken words is captured when this is called, so a word said earlier does not
    // end the wait. Call it straight after the action whose next word is to be timed.
    double UntilSaid() {
        return Until([&, said = child.Said().size()] { return child.Said().size() > said; });
    }
    // The wait runs through the app, but the seconds come from the child's clock, so they compare
    // with those of Until.
    double UntilCelebration() {
        const double start = child.Now();
        EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
        return child.Now() - start;
    }
    /// Taps an example that begins like `word`, or one that does not.
    void Tap(Rect row, const std::string& word, bool right = true) {
        const std::vector<Shown> shown = child.Words(row);
        // The projection turns each shown word into "begins with the same letter", and the search
        // looks for the value of `right`. For "pig" among p, q and r, true finds p, and false
        // finds q or r, whichever is listed first.
        const auto found = std::ranges::find(shown, right, [&](const Shown& one) { return one.word[0] == word[0]; });
        // The assertion leaves only this helper. The calling test carries on without the tap and
        // fails at its later checks too.
        ASSERT_NE(found, shown.end());
        child.Tap(found->Centre());
    }
    // Searches backwards for the latest sound that is not built in, so effects played after a word
    // do not hide it. At least one such sound must have been heard, because the result is read
    // without a check.
    float LastSpeechLength() const {
        return std::ranges::find(app.Sounds().rbegin(), app.Sounds().rend(), false, &Heard::builtIn)->length;
    }
    // The object is looked up afresh on each call, and the height is relative to its parent, so
    // only differences between two readings matter here.
    float MonkeyHeight() const { return Scenes::FindFirst<Choice::QuizQuestion>()->animator->Object().localPosition.y; }
};

// The first round shows that a quick change of mind counts, the second that a wrong answer costs
// the climb for a moment and closes the round meanwhile, and the end that two rounds make two
// equal steps.
TEST(BananaTest, JudgesTheLastTapAfterItsSoundAndClimbsAStepARound) {
    Quiz quiz("*_Banana_IMAGE_ALPHABET_G",
              {WordsOf("question", {"pig", "ring"}), LettersOf("examples", {"p", "q", "r"})});
    Child& child = quiz.child;
    const float ground = quiz.MonkeyHeight();
    const std::string first = child.LastSaid();
    // A wrong tap comes right before the right one. Only the later tap may be judged, so no
    // "wrong_" sound is expected below.
    quiz.Tap(kShells, first, false);
    quiz.Tap(kShells, first);
    // Has to be read right after the tap, while the tapped letter is still the latest speech. The
    // candy is then due at that length plus 0.5 seconds.
    const double heardOut = quiz.LastSpeechLength() + kCallbackGap;
    EXPECT_NEAR(quiz.Until([&] { return child.Candies() == 1; }), heardOut, kSlack);
    EXPECT_EQ(child.TimesHeard("wrong_"), 0);
    EXPECT_NEAR(quiz.UntilSaid(), 2, kSlack);
    // Measured once the next question has been said, when the climb of the first round is over.
    // The later heights are all given as multiples of this step.
    const float step = quiz.MonkeyHeight() - ground;
    EXPECT_GT(step, 1);

    const std::string second = child.LastSaid();
    quiz.Tap(kShells, second, false);
    quiz.Until([&] { return child.TimesHeard("wrong_") == 1; });
    // By now the monkey is down at its starting height. The tap that follows is right but must
    // earn nothing, and two seconds later the monkey is back on the step it had reached.
    child.Wait(1.6f);
    EXPECT_FLOAT_EQ(quiz.MonkeyHeight(), ground);
    quiz.Tap(kShells, second);
    child.Wait(2);
    EXPECT_EQ(child.Candies(), 1) << "the round was shut during the fall";
    EXPECT_FLOAT_EQ(quiz.MonkeyHeight(), ground + step);

    // The same tap as the ignored one now counts, so the round has opened again with its question
    // unchanged.
    quiz.Tap(kShells, second);
    quiz.Until([&] { return child.Candies() == 2; });
    EXPECT_NEAR(quiz.UntilCelebration(), 2 + 2, kSlack);
    EXPECT_NEAR(quiz.MonkeyHeight(), ground + 2 * step, 0.01);
    EXPECT_THAT(quiz.app.TakeErrors(), IsEmpty());
}

// "ant" and "apple" share a first letter, so three listed examples give two on the screen: one for
// a and one for b.
TEST(BananaTest, DealsFewerExamplesWhenFirstLettersRunOut) {
    Quiz quiz("*_Banana_ALPHABET_IMAGE_G",
              {LettersOf("question", {"a", "b", "c"}), WordsOf("examples", {"ant", "apple", "ball"})});
    EXPECT_EQ(quiz.child.Words(kShells).size(), 2);
    quiz.Tap(kShells, quiz.child.LastSaid());
    quiz.Until([&] { return quiz.child.Candies() == 1; });
}

// Each case leaves one side of a round without its partner. The game has to supply the missing
// example itself, ask the question and pay the candy when that example is tapped.
TEST(BananaTest, ARoundWhoseLetterOneListLacksIsAskedAndCanBeWon) {
    struct Case {
        std::string name;
        const char* scene;
        QuestTests::Lists lists;
        std::string asked;
    };
    for (const Case& one : std::vector<Case>{
             // The slots of the first round held nothing.
             {"no example begins like the question",
              "*_Banana_IMAGE_ALPHABET_G",
              {WordsOf("question", {"pig"}), LettersOf("examples", {"q", "r", "s"})},
              "pig"},
             {"no example begins like the boxed word",
              "*_Banana_FIRST_BLANK_IMAGE_ALPHABET_G",
              {WordsOf("question", {"cat"}), LettersOf("examples", {"b", "m"})},
              "cat"},
             // Nothing was asked.
             {"no letter asks for the example",
              "*_Banana_ALPHABET_IMAGE_G",
              {LettersOf("question", {"b"}), WordsOf("examples", {"apple"})},
              "apple"},
         }) {
        SCOPED_TRACE(one.name);
        Quiz quiz(one.scene, one.lists);
        EXPECT_EQ(quiz.child.LastSaid(), one.asked);
        // Looks for the whole word, not for its first letter: the example supplied for "pig" among
        // q, r and s is shown as "pig".
        const std::optional<Shown> answer = Find(quiz.child.Words(kShells), one.asked);
        if (!answer) {
            // Records the failure and goes on with the next case, where an assertion would end the
            // whole test.
            ADD_FAILURE() << "no example is " << one.asked;
            continue;
        }
        quiz.child.Tap(answer->Centre());
        EXPECT_TRUE(quiz.child.WaitUntil([&] { return quiz.child.Candies() == 1; }));
        EXPECT_THAT(quiz.app.TakeErrors(), IsEmpty());
    }
}

TEST(BananaTest, ATeacherReviewsAndMovingOnDropsAPendingJudgement) {
    Quiz quiz("*_Banana_FIRST_BLANK_IMAGE_ALPHABET_M");
    const std::string word = quiz.child.LastSaid();
    // The boxed character stands in for the first letter, so "cat" would be shown as "ㅁat" until
    // it is answered.
    EXPECT_TRUE(quiz.app.FindText("ㅁ" + word.substr(1)));
    quiz.Tap(kShells, word);
    quiz.child.Wait(5);
    EXPECT_TRUE(quiz.app.FindText(word));
    // The round is already answered here, so this wrong tap belongs to the review. The count of
    // "wrong_" at the end covers it too.
    quiz.Tap(kShells, word, false);
    quiz.child.Wait(3);

    quiz.app.TapPicture("Replay");
    // After the replay the round is open again and this tap is waiting for its judgement. Moving
    // on at once has to cancel it, and the three seconds give a leftover judgement time to be
    // heard.
    quiz.Tap(kShells, word, false);
    quiz.app.TapPicture("Next");
    quiz.child.Wait(3);
    EXPECT_EQ(quiz.child.TimesHeard("wrong_"), 0);
    EXPECT_EQ(quiz.child.TimesHeard("right_"), 1);
    EXPECT_EQ(quiz.child.Candies(), 0);
}

TEST(GasStationTest, StepsItsOwnRoundsOnTime) {
    Quiz quiz("*_GasStation_WORD_IMAGE_G",
              {WordsOf("question", {"bread", "corn"}), WordsOf("examples", {"bread", "corn", "soup"})});
    // The word is due two seconds into the game, of which 0.2 have passed when the launch returns,
    // so 1.8 are left to wait.
    EXPECT_NEAR(quiz.UntilSaid(), 2 - kLaunched, kSlack);
    quiz.Tap(kPumps, quiz.child.LastSaid());
    EXPECT_NEAR(quiz.UntilSaid(), 2.5, kSlack);
    EXPECT_EQ(Scenes::FindFirst<Count>()->count(), 1);
    quiz.Tap(kPumps, quiz.child.LastSaid());
    quiz.Tap(kPumps, quiz.child.LastSaid(), false);
    EXPECT_EQ(quiz.child.TimesHeard("wrong_"), 0);
    // The time is due from the right tap, but this clock starts only after the extra wrong tap.
    // The frames of two taps are in the difference, hence the doubled slack.
    EXPECT_NEAR(quiz.UntilCelebration(), 2.5 + 2, 2 * kSlack);
    EXPECT_THAT(quiz.app.TakeErrors(), IsEmpty());
}

TEST(GasStationTest, TheSpaceshipHearsItsWordOutAndGivesOneCandy) {
    Quiz quiz("L1B8*_GasStation_BLACKIMAGE_IMAGE_G",
              {WordsOf("question", {"sun", "tent"}), WordsOf("examples", {"sun", "tent", "up"})});
    // The gas station has not yet asked anything when the launch returns, so the first word must
    // be awaited before it can be read.
    quiz.UntilSaid();
    const std::string word = quiz.child.LastSaid();
    quiz.Tap(kPumps, word);
    quiz.Tap(kPumps, word);
    EXPECT_TRUE(quiz.app.FindText(word));
    const double heardOut = quiz.LastSpeechLength() + kCallbackGap;
    // Waits for more than none and checks for exactly one after the next question, so that a
    // second candy from the double tap would be caught even if it came late.
    EXPECT_NEAR(quiz.Until([&] { return quiz.child.Candies() > 0; }), heardOut, kSlack);
    quiz.UntilSaid();
    EXPECT_EQ(quiz.child.Candies(), 1);
    EXPECT_FALSE(quiz.app.FindText(word));
}

// Each blank asks for another letter of the word: the first of "watch" is w, the middle of "cat"
// is a and the last of "bus" is s. None of these is in the examples, so the game must add it.
TEST(GasStationTest, DealsTheAnswerThatTheExamplesLack) {
    struct Case {
        const char* scene;
        QuestTests::Lists lists;
        std::string answer;
    };
    for (const Case& one : std::vector<Case>{
             {"*_GasStation_BLACKIMAGE_IMAGE_G",
              {WordsOf("question", {"dog"}), WordsOf("examples", {"fish", "egg", "hat"})},
              "dog"},
             {"*_GasStation_FIRSTBLANK_ALPHABET_G",
              {WordsOf("question", {"watch"}), LettersOf("examples", {"y", "z"})},
              "w"},
             {"*_GasStation_MIDDLEBLANK_ALPHABET_G", {WordsOf("question", {"cat"}), LettersOf("examples", {"c"})}, "a"},
             {"*_GasStation_ENDBLANK_ALPHABET_G",
              {WordsOf("question", {"bus"}), LettersOf("examples", {"b", "u"})},
              "s"},
         }) {
        SCOPED_TRACE(one.scene);
        Quiz quiz(one.scene, one.lists);
        quiz.UntilSaid();
        const std::optional<Shown> answer = Find(quiz.child.Words(kPumps), one.answer);
        if (!answer) {
            ADD_FAILURE() << "no example is " << one.answer;
            continue;
        }
        quiz.child.Tap(answer->Centre());
        EXPECT_TRUE(quiz.child.WaitUntil([&] { return quiz.child.Candies() == 1; }));
        EXPECT_EQ(quiz.child.TimesHeard("wrong_"), 0);
    }
}

// "car" has no example to tap, so it must be neither spoken nor rewarded. The single candy comes
// from "airplane", and the celebration shows that the game still reaches its end.
TEST(GasStationTest, GoesOnWithoutACandyPastARoundThatNothingCanAnswer) {
    // The customers' shadows ask, and only the examples have pictures.
    Quiz quiz("L1B6*_GasStation_BLACKIMAGE_IMAGE_G", {{{"question", "car", "", "car"},
                                                       {"question", "airplane", "", "airplane"},
                                                       {"examples", "airplane", "airplane_2", "airplane"},
                                                       {"examples", "submarine", "submarine_2", "submarine"}}});
    quiz.UntilSaid();
    EXPECT_EQ(quiz.child.LastSaid(), "airplane");
    quiz.Tap(kPumps, "airplane");
    EXPECT_TRUE(quiz.app.WaitUntil([&] { return quiz.app.Celebrating(); }));
    EXPECT_EQ(quiz.child.Candies(), 1);
    EXPECT_THAT(quiz.child.Said(), testing::Not(testing::Contains("car")));
    // The round passed over is reported exactly once and by its word, apart from the errors, which
    // stay empty.
    EXPECT_THAT(UnplayableTests::PassedRounds(quiz.app), testing::ElementsAre(testing::HasSubstr("\"car\"")));
    EXPECT_THAT(quiz.app.TakeErrors(), testing::IsEmpty());
}

TEST(ClimbAndStationTest, SayThatAListWithoutARoundCannotBePlayed) {
    for (const char* scene : {"*_Banana_IMAGE_ALPHABET_G", "*_GasStation_WORD_IMAGE_G"}) {
        SCOPED_TRACE(scene);
        // Both have a round for each question.
        Quiz quiz(scene, {LettersOf("examples", {"b"})});
        EXPECT_TRUE(quiz.app.WaitUntil([&] { return SaysItCannotBePlayed(quiz.app); }, 3));
        quiz.app.TapPicture("back");
        EXPECT_TRUE(quiz.app.WaitUntil([&] { return quiz.app.AtLessonScreen(); }));
        // Unlike in the other launches, an error is expected: the player sees the message, and the
        // log names the reason.
        EXPECT_THAT(quiz.app.TakeErrors(), testing::Contains(testing::HasSubstr("cannot be played")));
    }
}

TEST(GasStationTest, JudgesAndFillsInEachTypeOfQuestion) {
    using enum GasStation::QuestionType;
    struct Case {
        GasStation::QuestionType type;
        std::string question, right, wrong;
        std::optional<std::string> filled;
    };
    // An underscore separates the letter asked for from the word: "x_box" asks for x and fills in
    // "box". A leading hyphen means the end of the word, so "-T_tent" colours the last t and not
    // the first. With nothing after the underscore, as in "x_", there is nothing to fill in. The
    // coloured letter keeps the case of the word, whatever the case of the example.
    for (const Case& one : std::vector<Case>{
             {BLACKIMAGE_IMAGE, "cat", "cat", "cap", std::nullopt},
             {IMAGE_ALPHABET, "cat", "c", "a", "<color=red>c</color>at"},
             // A capital is the same letter as the lesson's small one.
             {IMAGE_ALPHABET, "Cat", "c", "a", "<color=red>C</color>at"},
             {IMAGE_ALPHABET, "cat", "C", "A", "<color=red>c</color>at"},
             {ENDBLANK_ALPHABET, "BUS", "s", "b", "BU<color=red>S</color>"},
             {IMAGE_ALPHABET, "x_box", "x", "b", "bo<color=red>x</color>"},
             {IMAGE_ALPHABET, "-T_tent", "-T", "T", "ten<color=red>t</color>"},
             {IMAGE_ALPHABET, "x_", "x", "xx", std::nullopt},
             {FIRSTBLANK_ALPHABET, "cat", "cc", "a", "c"},
             {MIDDLEBLANK_ALPHABET, "cat", "a", "c", "a"},
             {ENDBLANK_ALPHABET, "bus", "s", "b", "bu<color=red>s</color>"},
         }) {
        SCOPED_TRACE(one.question);
        EXPECT_TRUE(GasStation::IsRight(one.type, one.question, one.right));
        EXPECT_FALSE(GasStation::IsRight(one.type, one.question, one.wrong));
        // Ties the two functions together: the answer worked out for a question must itself be
        // judged right, or a dealt answer could not win its round.
        EXPECT_TRUE(GasStation::IsRight(one.type, one.question, GasStation::AnswerOf(one.type, one.question)));
        EXPECT_EQ(GasStation::FilledBlank(one.type, GasStation::CharactorType::CAR, one.question, one.right),
                  one.filled);
    }
}

}  // namespace
}  // namespace pemby
