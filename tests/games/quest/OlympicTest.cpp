/*
 * Plays the box game through a simulated child and checks its timings, which items are dealt to
 * the three boxes, which rounds are passed over and what the teacher's pause and step do.
 * WatchFlash reads the items while they are on show, and the tests keep that list to know later
 * which box holds which word. A pick counts only after the question, so a test that answers must
 * wait for speech first. The dealing tests swap in short word lists, several of them with a number
 * of seeds, because the deal depends on chance.
 */
#include <gmock/gmock.h>

#include "games/Unplayable.h"
#include "games/quest/Lessons.h"

namespace pemby {
namespace {

using QuestTests::kFrame;
using QuestTests::WordsOf;
using testing::IsEmpty;

// Limits the search to the band with the boxes, so that pictures elsewhere on the screen are not
// taken for items.
const Rect kBoxRow{{0, 0}, {1280, 300}};

/// The items, as they flash up on the boxes.
std::vector<Shown> WatchFlash(Child& child) {
    // Waits for exactly three pictures, as a look at a half-dealt row would miss a box.
    EXPECT_TRUE(child.WaitUntil([&] { return child.Pictures(kBoxRow).size() == 3; }));
    return child.Pictures(kBoxRow);
}

TEST(OlympicTest, ARoundKeepsItsTimings) {
    HeadlessApp app;
    const std::string scene = HeadlessApp::SceneLike("*_Olympic_Word_To_Pic_G");
    app.Launch(scene);
    Child child(app, HeadlessApp::SettingsOf(scene), 60);
    const std::vector<Shown> items = WatchFlash(child);
    // Tapped before the question has been asked, so neither effect may sound.
    child.Tap(items[0].Centre());
    EXPECT_EQ(child.TimesHeard("right_") + child.TimesHeard("wrong_"), 0) << "picks count only once it has asked";

    child.WaitUntil([&] { return !child.Said().empty(); });
    // The items were read during the flash, and their places still serve for the tap now.
    child.Tap(Find(items, child.LastSaid()).value().Centre());
    const Heard cheer = app.Sounds().back();
    // The question was the first thing said; the second is the word that follows the cheer.
    child.WaitUntil([&] { return child.Said().size() == 2; });
    const Heard word = app.Sounds().back();
    EXPECT_NEAR(word.time - cheer.time, cheer.length + 0.5, kFrame);
    child.WaitUntil([&] { return child.Candies() == 1; });
    const double candy = child.Now();
    EXPECT_NEAR(candy - word.time, word.length + 0.5, kFrame);
    child.WaitUntil([&] { return child.Said().size() == 3; });
    // The next question follows 3.5 s after the candy.
    EXPECT_NEAR(child.Now() - candy, 1.5 + 2, kFrame);
}

TEST(OlympicTest, PicToPhonicsAlwaysDealsTheInitialThatItAccepts) {
    const std::string scene = HeadlessApp::SceneLike("*_Olympic_Pic_To_Phonics_G");
    std::vector<Entry> list = WordsOf("word", {"dog"});
    for (const std::string letter : {"b", "d", "f", "l", "m"})
        list.push_back({"_word", letter, "letter_" + letter + "_lower"});
    // Three of five letters are dealt, so pure chance would leave "d" out in two deals of five.
    // Ten seeds make it very unlikely that a deal without that guarantee would pass.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        HeadlessApp app({.seed = seed});
        app.ReplaceWordList(scene, list);
        app.Launch(scene);
        Child child(app, HeadlessApp::SettingsOf(scene), 60);
        EXPECT_TRUE(Find(WatchFlash(child), "d")) << "seed " << seed;
    }
}

TEST(OlympicTest, WhenDistractorsRunOutNoLookAlikeOfTheAnswerIsDealt) {
    const std::string scene = HeadlessApp::SceneLike("*_Olympic_Letter_To_Pic_G");
    // "duck" and "door" begin with the asked letter like "dog", so either would be a second right
    // answer in a box. That leaves "fish" alone as a rival, too few for the other two boxes.
    std::vector<Entry> list = WordsOf("_word", {"dog", "duck", "door", "fish"});
    list.push_back({"word", "dog", "dog", "dog"});
    list.push_back({"phonics", "d", "letter_d_lower", "p_d"});
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        HeadlessApp app({.seed = seed});
        app.ReplaceWordList(scene, list);
        app.Launch(scene);
        Child child(app, HeadlessApp::SettingsOf(scene), 60);
        const std::vector<Shown> items = WatchFlash(child);
        EXPECT_TRUE(Find(items, "dog"));
        EXPECT_FALSE(Find(items, "duck") || Find(items, "door"));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(OlympicTest, AQuestionThatTheExamplesLackIsStillInABox) {
    // "dog" is asked but is not among the four examples, so a deal from the examples alone could
    // never be answered.
    QuestTests::Lesson lesson("*_Olympic_Sound_To_Pic_G",
                              {WordsOf("word", {"dog"}), WordsOf("_word", {"duck", "door", "fish", "cat"})});
    EXPECT_TRUE(Find(WatchFlash(lesson.child), "dog"));
}

TEST(OlympicTest, ALetterThatTheLessonCannotShowIsPassedOverWithoutACandy) {
    const struct {
        const char* what;
        std::vector<Entry> letters;
    } cases[] = {
        {"no entry for it", {{"phonics", "d", "letter_d_lower", "p_d"}}},
        {"an entry without picture or sound", {{"phonics", "d", "letter_d_lower", "p_d"}, {"phonics", "g", "", ""}}},
    };
    for (const auto& each : cases) {
        // Only "dog" can be played, as its letter has a picture and a sound; "goat" needs "g",
        // which has no usable entry in either case. One candy and one round passed add up to the
        // two questions.
        QuestTests::Lesson lesson("*_Olympic_Letter_To_Pic_G",
                                  {QuestTests::WordsOf("word", {"goat", "dog"}),
                                   QuestTests::WordsOf("_word", {"goat", "dog"}), each.letters});
        lesson.PlayOut();
        EXPECT_TRUE(lesson.app.Celebrating()) << each.what;
        EXPECT_EQ(lesson.child.Candies(), 1) << each.what;
        EXPECT_EQ(UnplayableTests::RoundsPassed(lesson.app), 1) << each.what;
        EXPECT_THAT(lesson.app.TakeErrors(), testing::IsEmpty()) << each.what;
    }
}

TEST(OlympicTest, WhileTheTeacherHasPausedABoxOnlySaysItsWord) {
    HeadlessApp app;
    const std::string scene = HeadlessApp::SceneLike("*_Olympic_*_M");
    app.Launch(scene);
    Child child(app, HeadlessApp::SettingsOf(scene), 60);
    const std::vector<Shown> items = WatchFlash(child);
    // Lets the flash end and the question be asked. Before that a tap would not be judged anyway,
    // and the missing effects below would say nothing about the pause.
    child.Wait(3);
    app.TapPicture("pause");
    for (const Shown& item : items) {
        child.Tap(item.Centre());
        EXPECT_EQ(child.LastSaid(), item.word);
    }
    EXPECT_EQ(child.TimesHeard("right_") + child.TimesHeard("wrong_"), 0);
}

TEST(OlympicTest, ATeachersStepLeavesWhatTheOldRoundHadComingBehind) {
    // The step comes while the boxes flash, after a right pick or after a wrong one, each of which
    // has something different still to come.
    for (const char* moment : {"flash", "right", "wrong"}) {
        QuestTests::Lesson lesson("*_Olympic_*_M");
        Child& child = lesson.child;
        const std::vector<Shown> items = WatchFlash(child);
        std::string asked;
        if (moment != std::string_view("flash")) {
            lesson.UntilSaid();
            asked = child.LastSaid();
            const bool right = moment == std::string_view("right");
            // Taps the asked item for "right", and the first item that is not the asked one for
            // "wrong".
            child.Tap(std::ranges::find_if(items, [&](const Shown& item) {
                          return (item.word == asked) == right;
                      })->Centre());
        }
        lesson.app.TapPicture("Next");
        EXPECT_NEAR(lesson.UntilSaid(), 2, 0.1) << moment << ": the new question is asked once its boxes have flashed";
        // In the flash case nothing had been asked yet, so this comparison matters for the other
        // two.
        EXPECT_NE(child.LastSaid(), asked);
        const size_t said = child.Said().size();
        // Long enough for a word or a repeated question of the old round to be heard if the step
        // had not called it off.
        child.Wait(3);
        EXPECT_EQ(child.Said().size(), said) << moment << ": and nothing more is said";
    }
}

}  // namespace
}  // namespace pemby
