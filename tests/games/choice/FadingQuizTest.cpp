/*
 * Plays three games whose pictures fade in and out, called here the crystal ball, the presents and
 * the gallery, and checks their timings, the examples they deal and what they reveal. Open
 * replaces the word list if one is given, launches the scene and creates the child, so it comes
 * before any helper that uses the child. Tests then wait until a part of the screen has faded in,
 * tap a word there and time what follows. A teacher's scene adds pausing, review and moving on,
 * and the parameterized test at the end covers lists that lack the right example.
 */
#include <gmock/gmock.h>

#include "support/play/Child.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A fade looks finished a little before its end, and a tap takes a few frames.
constexpr double kSlack = 0.15;
/// Seconds for which a game has run when its launch returns.
constexpr double kLaunched = 0.2;

// Screen pixels, the same in the three games.
const Rect kQuestionSide{{0, 0}, {600, 720}};
const Rect kExampleSide{{600, 0}, {1280, 720}};
// Screen heights grow upwards, so the upper row has the larger values. The two rows meet at 380
// and together cover kExampleSide.
const Rect kUpperRow{{600, 380}, {1280, 720}};
const Rect kLowerRow{{600, 0}, {1280, 380}};

// A name of one character becomes a letter: "m" gives "letter_m_lower" and "p_m", while "moon" is
// used unchanged for both. The map sorts the types, but the names within a type keep their order
// and their duplicates, which some tests rely on.
std::vector<Entry> Lists(const std::map<std::string, std::vector<std::string>>& namesByType) {
    std::vector<Entry> entries;
    for (const auto& [type, names] : namesByType) {
        for (const std::string& name : names) {
            const bool letter = name.size() == 1;
            entries.push_back({type, name, letter ? "letter_" + name + "_lower" : name, letter ? "p_" + name : name});
        }
    }
    return entries;
}

bool SaysItCannotBePlayed(const HeadlessApp& app) {
    return std::ranges::any_of(app.Look(), [](const Seen& seen) { return seen.text.starts_with("게임 자료를"); });
}

class FadingQuizTest : public testing::Test {
protected:
    void Open(const std::string& pattern, const std::vector<Entry>& list = {}) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        // Done before the launch, so that the game starts with the new list. Without a list the
        // scene keeps its own.
        if (!list.empty()) app.ReplaceWordList(scene, list);
        app.Launch(scene);
        child.emplace(app, HeadlessApp::SettingsOf(scene), 200);
    }

    // Runs after each test, so a test that expects errors has to take them itself before it ends.
    void TearDown() override { EXPECT_THAT(app.TakeErrors(), IsEmpty()); }

    /// The seconds until `condition` holds.
    double Until(const std::function<bool()>& condition) {
        // If the condition does not come true, the failure is recorded and the elapsed time is
        // returned all the same.
        const double start = child->Now();
        EXPECT_TRUE(child->WaitUntil(condition));
        return child->Now() - start;
    }
    double UntilSaid() {
        // Counts from the words spoken before this call, so it waits for a new one even if a word
        // is still sounding.
        return Until([&, said = child->Said().size()] { return child->Said().size() > said; });
    }
    /// The seconds until something has come up in full.
    double UntilShown(Rect area) {
        // Looks at the first word of the area only and takes it to stand for the others that fade
        // in with it. An empty area keeps the wait going. A picture left over from the last round
        // would end it at once, so the old ones must be gone first.
        return Until([&] { return !child->Words(area).empty() && child->Words(area).front().color.a > 0.995f; });
    }
    std::vector<std::string> WordsIn(Rect area) const {
        std::vector<std::string> words;
        for (const Shown& shown : child->Words(area)) words.push_back(shown.word);
        return words;
    }
    Vec2 PlaceOf(const std::string& word, Rect area = kExampleSide) const {
        // Throws if the word is not in the area, which ends the test at the tap that cannot be
        // made.
        return Find(child->Words(area), word).value().Centre();
    }
    void Tap(const std::string& word, Rect area = kExampleSide) { child->Tap(PlaceOf(word, area)); }

    HeadlessApp app;
    std::optional<Child> child;
};

// Follows two rounds from launch to celebration. The first word is due at 1 + 1 seconds, less the
// 0.2 that the launch has used. The question fades in during the next second, and by the time the
// examples are up it has gone again.
TEST_F(FadingQuizTest, TheCrystalBallKeepsItsTimings) {
    Open("L1*_FadeInOut_1_1_SAME_G", Lists({{"word", {"goat", "hat"}}}));
    EXPECT_NEAR(UntilSaid(), 1 + 1 - kLaunched, kSlack) << "the zoom, then the greeting";
    EXPECT_NEAR(UntilShown(kQuestionSide), 1, kSlack);
    EXPECT_NEAR(UntilShown(kExampleSide), 2, kSlack);
    EXPECT_THAT(WordsIn(kQuestionSide), IsEmpty());

    // The place is kept because the same spot is tapped again below, after the answer has been
    // accepted.
    const Vec2 right = PlaceOf(child->LastSaid());
    child->Tap(right);
    EXPECT_NEAR(UntilSaid(), 2, kSlack);
    // Repeats the right answer while the round is closing. It must not add a second candy.
    child->Tap(right);
    EXPECT_EQ(child->Candies(), 1);
    EXPECT_NEAR(UntilSaid(), 1.5 + 1.5, kSlack);
    EXPECT_NEAR(UntilShown(kExampleSide), 1.5 + 1, kSlack);

    Tap(child->LastSaid());
    const double tapped = child->Now();
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
    // The last round has no next question to wait for, so the celebration is timed from the tap
    // itself: 6 seconds in all.
    EXPECT_NEAR(child->Now() - tapped, 5.5 + 0.5, kSlack);
    EXPECT_EQ(child->TimesHeard("right_"), 0);
}

// Four words begin with only two letters, so two examples are dealt, one from "moon" and "monkey"
// and one from "nest" and "nut".
TEST_F(FadingQuizTest, TheCrystalBallDealsFewerExamplesWhenFirstLettersRunOut) {
    Open("*_NOT_SAME_EXAMPLE_G", Lists({{"word", {"moon", "monkey", "nest", "nut"}}, {"question", {"m", "n"}}}));
    UntilShown(kExampleSide);
    EXPECT_THAT(WordsIn(kExampleSide), UnorderedElementsAre(testing::StartsWith("m"), testing::StartsWith("n")));
}

TEST_F(FadingQuizTest, WithFewerWordsTheQuestionsKeepTheirOrderAndTheLetterIsRevealed) {
    Open("*_NOT_SAME_QUESTION_INITIAL_G");
    // The words come from the scene's own list, as no other is given to Open, and have to be asked
    // in exactly this order.
    for (const std::string word : {"pig", "queen", "rabbit"}) {
        UntilSaid();
        EXPECT_EQ(child->LastSaid(), word);
        UntilShown(kExampleSide);
        // The example is a letter, "p" for "pig", and the same letter is what the question side
        // reveals afterwards.
        Tap(word.substr(0, 1));
        UntilSaid();
        UntilShown(kQuestionSide);
        EXPECT_THAT(WordsIn(kQuestionSide), ElementsAre(word.substr(0, 1)));
    }
}

// There are five questions for four words, "crab" being asked twice. As the words all begin with
// c, the first letter cannot tell them apart, and the asked word itself has to be among the
// examples in each round.
TEST_F(FadingQuizTest, WithMoreQuestionsThanWordsAQuestionsOwnWordIsAmongTheExamples) {
    // More words than slots, all of one first letter.
    Open("*_NOT_SAME_QUESTION_SHADOW_G",
         Lists({{"word", {"crab", "crown", "cake", "cat"}}, {"question", {"crab", "crown", "cake", "cat", "crab"}}}));
    for (int round = 0; round < 5; ++round) {
        UntilShown(kExampleSide);
        const std::string asked = child->LastSaid();
        ASSERT_THAT(WordsIn(kExampleSide), testing::Contains(asked)) << "round " << round + 1;
        Tap(asked);
        Until([&] { return child->Candies() == round + 1; });
        // Waits for the old examples to go. Otherwise UntilShown would be satisfied by them at
        // once, and the next pass would read the question too early.
        Until([&] { return WordsIn(kExampleSide).empty(); });
    }
}

TEST_F(FadingQuizTest, ATeachersRoundIsNotJudgedInAPauseAndStaysInReview) {
    Open("*_FadeInOut_1_1_SAME_M");
    UntilShown(kExampleSide);
    const std::string asked = child->LastSaid();
    app.TapPicture("pause");
    // The right word is tapped during the pause and must stay without effect. The same tap counts
    // after "play", which shows that the place was right and only the pause was in the way.
    Tap(asked);
    EXPECT_EQ(child->TimesHeard("right_"), 0);
    app.TapPicture("play");
    Tap(asked);
    EXPECT_EQ(child->TimesHeard("right_"), 1);
    child->Wait(8);
    EXPECT_THAT(WordsIn(kQuestionSide), ElementsAre(asked));
    // In review an example just says its own word. The wrong ones are tapped too, so the count of
    // "wrong_" below shows that none of them was judged.
    for (const std::string& word : WordsIn(kExampleSide)) {
        Tap(word);
        EXPECT_EQ(child->LastSaid(), word);
    }
    EXPECT_EQ(child->TimesHeard("wrong_"), 0);
    app.TapPicture("Next");
    // The examples of the reviewed round have to be hidden as soon as the teacher moves on, or
    // this wait would end at once and not after 3 seconds.
    EXPECT_NEAR(UntilShown(kExampleSide), 2 + 1, kSlack);
}

TEST_F(FadingQuizTest, APendingRevealDoesNotGiveTheTeachersNextRoundAway) {
    Open("*_FadeInOut_1_1_SAME_M");
    UntilShown(kExampleSide);
    Tap(child->LastSaid());
    // Leaves the round right after its answer, while the reveal is still to come. The wait then
    // gives that reveal time to appear on the question side of the next round, where it would show
    // the answer.
    app.TapPicture("Next");
    child->Wait(5);
    EXPECT_EQ(child->Said().size(), 2);
    EXPECT_THAT(WordsIn(kQuestionSide), IsEmpty());
}

// Each question has examples of its own, named after it as in "example_dog", and the picture
// revealed comes from the "answer" list: "dog" is answered by "d".
TEST_F(FadingQuizTest, ThePresentsKeepTheirTimingsAndRevealTheAnswersPicture) {
    Open("*_Present_IMAGE_IMAGE_G", Lists({{"question", {"dog", "fish"}},
                                           {"answer", {"d", "f"}},
                                           {"example_dog", {"dog", "egg", "duck"}},
                                           {"example_fish", {"egg", "duck", "elephant", "dog", "fish"}}}));
    EXPECT_NEAR(UntilSaid(), 1 - kLaunched, kSlack);
    EXPECT_NEAR(UntilShown(kExampleSide), 2, kSlack);
    const std::string asked = child->LastSaid();
    Tap(asked);
    // Once the tap is done the word has been spoken exactly twice, and nothing else has been said.
    EXPECT_THAT(child->Said(), ElementsAre(asked, asked));
    EXPECT_NEAR(UntilShown(kQuestionSide), 1, kSlack);
    EXPECT_THAT(WordsIn(kQuestionSide), ElementsAre(asked.substr(0, 1)));
    EXPECT_NEAR(Until([&] { return WordsIn(kExampleSide).empty(); }), 0.5, kSlack);
    // Splits the rest of the round in two: after the examples go, 1.1 seconds later the revealed
    // picture has gone, and 0.4 after that the next question is spoken. From the tap this makes 1
    // + 0.5 + 1.1 + 0.4 = 3 seconds.
    child->Wait(1.1f);
    EXPECT_THAT(WordsIn(kQuestionSide), IsEmpty());
    EXPECT_NEAR(UntilSaid(), 0.4, kSlack);

    UntilShown(kExampleSide);
    Tap(child->LastSaid());
    const double tapped = child->Now();
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
    EXPECT_NEAR(child->Now() - tapped, 1.5, kSlack);
    EXPECT_EQ(child->TimesHeard("right_"), 0);
}

TEST_F(FadingQuizTest, ATeachersFirstPresentIsAskedForTwice) {
    Open("*_Present_SOUND_IMAGE_M");
    UntilShown(kExampleSide);
    const std::string asked = child->LastSaid();
    // Checked before the first tap, so both times come from the game's own asking.
    EXPECT_THAT(child->Said(), ElementsAre(asked, asked));
    Tap(asked);
    child->Wait(5);
    EXPECT_THAT(WordsIn(kQuestionSide), ElementsAre(asked));
}

TEST_F(FadingQuizTest, TheGalleryKeepsItsTimingsAndGivesOneCandyARound) {
    Open("*_IMAGE_SPELLING_WORD_G");
    EXPECT_NEAR(UntilSaid(), 1 + 1 - kLaunched, kSlack);
    const std::string asked = child->LastSaid();
    EXPECT_NEAR(UntilShown(kUpperRow), 3 + 1, kSlack);
    const Vec2 first = PlaceOf(asked.substr(0, 1), kUpperRow);
    // Taps straight below the right letter, at height 380 - 100 = 280, where the second row will
    // be. Before the first step is solved this must not count as an answer.
    child->Tap({first.x, kLowerRow.max.y - 100});
    EXPECT_EQ(child->TimesHeard("wrong_"), 0) << "the second row is not open yet";
    child->Tap(first);
    EXPECT_NEAR(UntilShown(kLowerRow), 1, kSlack);

    const Vec2 second = PlaceOf(asked, kLowerRow);
    child->Tap(second);
    // A copy, since more sounds are heard while the test waits. It has to be taken right after the
    // tap, when the word is the latest sound; the candy is due 0.5 seconds after that word ends.
    const Heard word = app.Sounds().back();
    Until([&] { return child->Candies() == 1; });
    const double candy = child->Now();
    EXPECT_NEAR(candy - word.time, word.length + 0.5, kSlack);

    // Answers both steps once more after the candy. The next question must still come 3.5 seconds
    // after the candy, and the count must stay at one.
    child->Tap(first);
    child->Tap(second);
    UntilSaid();
    EXPECT_NEAR(child->Now() - candy, 2.5 + 1, kSlack);
    EXPECT_EQ(child->Candies(), 1);
}

// Three of the four words begin with k. The first step shows just one of them, so that the letter
// has a single right picture, and fills up with "jet". The second step shows the three k words and
// leaves "jet" out.
TEST_F(FadingQuizTest, ALetterGetsOnePictureEvenWhenFewOthersAreLeft) {
    const std::vector<std::string> words{"key", "kite", "koala", "jet"};
    Open("*_LETTER_IMAGE_WORD_G", Lists({{"question", {"kite"}}, {"firststep", words}, {"secondstep", words}}));
    UntilShown(kUpperRow);
    EXPECT_THAT(WordsIn(kUpperRow), UnorderedElementsAre("kite", "jet"));
    Tap("kite", kUpperRow);
    UntilShown(kLowerRow);
    EXPECT_THAT(WordsIn(kLowerRow), UnorderedElementsAre("key", "kite", "koala"));
}

TEST_F(FadingQuizTest, ALetterWhoseFirstStepLacksItsWordShowsThePictureOfTheSecondStep) {
    std::vector<Entry> list = Lists({{"firststep", {"jet", "lion", "van"}}, {"secondstep", {"key", "kite", "koala"}}});
    // Written out by hand because Lists would name the entry's picture "kite". Here the question
    // carries the picture and sound of the letter k, and the first step has to find a picture of a
    // kite elsewhere.
    list.push_back({"question", "kite", "letter_k_lower", "p_k"});
    Open("*_LETTER_IMAGE_WORD_G", list);
    UntilShown(kUpperRow);
    ASSERT_THAT(WordsIn(kUpperRow), testing::Contains("kite")) << "a letter is no picture to name in the second step";
    Tap("kite", kUpperRow);
    UntilShown(kLowerRow);
    Tap("kite", kLowerRow);
    EXPECT_TRUE(child->WaitUntil([&] { return child->Candies() == 1; }));
}

TEST_F(FadingQuizTest, ATeacherMayLeaveAGalleryRoundWhileItsWordIsSaid) {
    Open("*_IMAGE_SPELLING_WORD_M");
    // Plays both steps of a round and returns its word. It does not wait for the word to end, so
    // the caller can move on while it is being said.
    const auto answer = [&] {
        UntilShown(kUpperRow);
        const std::string asked = child->LastSaid();
        Tap(asked.substr(0, 1), kUpperRow);
        UntilShown(kLowerRow);
        Tap(asked, kLowerRow);
        return asked;
    };
    answer();
    app.TapPicture("Next");
    const std::string asked = answer();
    child->Wait(6);
    // Only the word of the second round may be on the question side. A reveal left over from the
    // round that was cut short would show up here.
    EXPECT_THAT(WordsIn(kQuestionSide), ElementsAre(asked));
    for (const std::string& word : WordsIn(kLowerRow)) {
        Tap(word, kLowerRow);
        EXPECT_EQ(child->LastSaid(), word);
    }
    EXPECT_EQ(child->TimesHeard("wrong_"), 0);
}

TEST_F(FadingQuizTest, SayThatAListWithoutARoundCannotBePlayed) {
    // Each has a round for each question, or in the crystal ball for each word.
    for (const auto& [scene, type] : std::vector<std::pair<const char*, const char*>>{
             {"*_Present_IMAGE_IMAGE_G", "answer"},
             {"*_FadeInOut_1_1_SAME_G", "question"},
             {"*_NOT_SAME_QUESTION_INITIAL_G", "word"},
             {"*_IMAGE_SPELLING_WORD_G", "firststep"},
         }) {
        SCOPED_TRACE(scene);
        // Each list holds a single type that does not make a round by itself. The crystal ball
        // gets a question without words, for example.
        app.ReplaceWordList(HeadlessApp::SceneLike(scene), Lists({{type, {"dog"}}}));
        app.Launch(HeadlessApp::SceneLike(scene));
        EXPECT_TRUE(app.WaitUntil([&] { return SaysItCannotBePlayed(app); }, 3));
        // The app is shared by the four scenes, so the lesson screen must be reached before the
        // next launch. Taking the errors in each pass also leaves none for TearDown.
        app.TapPicture("back");
        EXPECT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }));
        EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("cannot be played")));
    }
}

/// Content that lacks the right example for "dog" or "kite", which the round must deal all the same.
struct Unlisted {
    // Becomes the name of the test, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    const char* scene;
    // Must have a "question" type with at least one name: the first one is the word that the test
    // looks for.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<Rect> rows;  ///< In which the answer is tapped, one after the other.
};

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// Unlisted. Failures then show the name instead of the raw contents.
void PrintTo(const Unlisted& content, std::ostream* out) {
    *out << content.name;
}

// The fixture is already a testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class UnlistedAnswerTest : public FadingQuizTest, public testing::WithParamInterface<Unlisted> {};

TEST_P(UnlistedAnswerTest, IsDealtAndTheRoundCanBeWon) {
    Open(GetParam().scene, Lists(GetParam().lists));
    const std::string asked = GetParam().lists.at("question").at(0);
    for (const Rect row : GetParam().rows) {
        UntilShown(row);
        // The supplied example carries the whole word even in a row of letters: the first step of
        // the spelling gallery shows "dog" where a listed example would be "d".
        ASSERT_THAT(WordsIn(row), testing::Contains(asked));
        Tap(asked, row);
    }
    EXPECT_TRUE(child->WaitUntil([&] { return child->Candies() == 1; }));
}

// The prefix is left empty, so the names start with the suite. In each set the examples lack the
// asked word: "dog" has to join "egg", "hat" and "fish", and "kite" has to join "key", "koala" and
// "jet" in the second step.
INSTANTIATE_TEST_SUITE_P(
    , UnlistedAnswerTest,
    testing::Values(
        Unlisted{"OwnPresents",
                 "*_Present_IMAGE_IMAGE_G",
                 {{"question", {"dog"}}, {"answer", {"d"}}, {"example_dog", {"egg", "hat", "fish"}}},
                 {kExampleSide}},
        Unlisted{"SharedPresents",
                 "*_Present_SOUND_IMAGE_G",
                 {{"question", {"dog"}}, {"example", {"egg", "hat", "fish"}}},
                 {kExampleSide}},
        Unlisted{"GallerySpelling",
                 "*_IMAGE_SPELLING_WORD_G",
                 {{"question", {"dog"}}, {"firststep", {"egg", "hat", "fish"}}, {"secondstep", {"egg", "hat", "fish"}}},
                 {kUpperRow, kLowerRow}},
        Unlisted{
            "GalleryLetter",
            "*_LETTER_IMAGE_WORD_G",
            {{"question", {"kite"}}, {"firststep", {"jet", "lion", "van"}}, {"secondstep", {"key", "koala", "jet"}}},
            {kUpperRow, kLowerRow}}),
    [](const testing::TestParamInfo<Unlisted>& info) { return info.param.name; });

}  // namespace
}  // namespace pemby
