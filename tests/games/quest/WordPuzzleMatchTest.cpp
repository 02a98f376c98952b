/*
 * Plays the rocket game, in which a word is put together from two pieces, through a simulated
 * child. Most tests swap in a small list of words and letters, wait with AwaitRockets until the
 * question has been said and compare the texts on show with the expected cuts. The letters of the
 * list decide where a word is cut, so their order in a test matters. The other tests follow a
 * round's timings, check which rockets count as right, and see what a tap does during the
 * teacher's pause.
 */
#include <gmock/gmock.h>

#include "games/quest/Lessons.h"

namespace pemby {
namespace {

using QuestTests::kFrame;
using QuestTests::Lesson;
using QuestTests::WordsOf;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// In scenes like this the first letter is the one split off, as in "c" and "at".
constexpr const char* kCutAtFront = "L2*_WordPuzzleMatch_Pic_Phonics_Word_G";

std::vector<Entry> Phonics(std::string_view letters) {
    std::vector<Entry> entries;
    // A letter gets a sound but no picture. The entries keep the order of `letters`, on which the
    // place of the cut can depend.
    for (const char letter : letters) entries.push_back({"phonics", {letter}, "", std::string("p_") + letter});
    return entries;
}

/// The pieces, once the question has been asked.
std::vector<Shown> AwaitRockets(Child& child) {
    // Counts from the call, so it also serves to wait for any next speech, with the returned
    // pieces ignored.
    const size_t said = child.Said().size();
    EXPECT_TRUE(child.WaitUntil([&] { return child.Said().size() > said; }));
    return child.Texts();
}

// `form` chooses between the plain text and the markup, which still has the colour tags around the
// letter.
std::vector<std::string> Written(const std::vector<Shown>& pieces, std::string Seen::*form = &Seen::text) {
    std::vector<std::string> texts;
    texts.reserve(pieces.size());
    for (const Shown& piece : pieces) texts.push_back(piece.*form);
    return texts;
}

TEST(WordPuzzleMatchTest, ARoundKeepsItsTimings) {
    Lesson lesson(kCutAtFront);
    Child& child = lesson.child;
    const std::vector<Shown> pieces = AwaitRockets(child);
    const std::string word = child.LastSaid();
    // Taps the longer piece first, "at" before "c" for "cat". After either one the next speech
    // comes half a second after the cheer has ended.
    for (const std::string& piece : {word.substr(1), word.substr(0, 1)}) {
        child.Tap(Find(pieces, piece).value().Centre());
        const Heard cheer = lesson.app.Sounds().back();
        AwaitRockets(child);
        EXPECT_NEAR(child.Now() - cheer.time, cheer.length + 0.5, 2 * kFrame);
    }
    const double found = child.Now();
    child.WaitUntil([&] { return child.Candies() == 1; });
    EXPECT_NEAR(child.Now() - found, 2, kFrame);
    AwaitRockets(child);
    // The next question comes 10.5 s after the second piece was confirmed, and the candy takes the
    // first 2 s of that.
    EXPECT_NEAR(child.Now() - found, 2 + 5.5 + 3, 2 * kFrame);
}

TEST(WordPuzzleMatchTest, TheAnswerIsDealtWhereverItStandsAndNoWordWithItsLetter) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // "cake" and "car" share the answer's letter and must stay out, which leaves "dog" and
        // "sun" as rivals. "cat" stands fourth in the list, so a deal of just the first three
        // words would miss it.
        Lesson lesson(
            kCutAtFront,
            {WordsOf("word", {"cat"}), WordsOf("_word", {"cake", "dog", "car", "cat", "sun"}), Phonics("cds")}, seed);
        EXPECT_THAT(Written(AwaitRockets(lesson.child)), UnorderedElementsAre("c", "at", "d", "og", "s", "un"));
    }
}

TEST(WordPuzzleMatchTest, EitherEndIsCutAtTheFirstLetterOfTheListThatFits) {
    // "cat" fits both t and c, but t comes first in the list, so it is cut as "ca" and "t". "dog"
    // meets d before g, and "sun" fits n alone. The red markup tells which piece is the letter.
    Lesson lesson("*_WordPuzzleMatch_Pic_word_Word_G",
                  {WordsOf("word", {"cat"}), WordsOf("_word", {"cat", "dog", "sun"}), Phonics("tcdgn")});
    EXPECT_THAT(Written(AwaitRockets(lesson.child), &Seen::markup),
                UnorderedElementsAre("ca", "<color=#FF0000>t</color>", "<color=#FF0000>d</color>", "og", "su",
                                     "<color=#FF0000>n</color>"));
}

TEST(WordPuzzleMatchTest, AnAnswerThatNoLetterOfTheLessonFitsIsCutAtItsCategorysOwnEnd) {
    for (const auto& [pattern, pieces] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {kCutAtFront, {"c", "at"}},
             {"*_WordPuzzleMatch_Pic_word_Word_G", {"c", "at"}},
             {"*_WordPuzzleMatch_Pic_Word_Phonics_G", {"ca", "t"}}}) {
        // The letters fit "dog" and "sun" but neither end of "cat". The cut then follows the kind
        // of scene: "c" and "at", or "ca" and "t" where the letter comes last.
        Lesson lesson(pattern, {WordsOf("word", {"cat"}), WordsOf("_word", {"cat", "dog", "sun"}),
                                Phonics(pattern.ends_with("Phonics_G") ? "gn" : "ds")});
        const std::vector<std::string> shown = Written(AwaitRockets(lesson.child));
        // Once and no more: the answer must not be dealt a second time as its own rival.
        for (const std::string& piece : pieces)
            EXPECT_EQ(std::ranges::count(shown, piece), 1) << pattern << " " << piece;
        EXPECT_TRUE(lesson.IsWon()) << pattern;
    }
}

TEST(WordPuzzleMatchTest, EveryRocketThatShowsTheAnswersPieceIsRight) {
    // The last three of the six texts all read "at", from "cat", "hat" and "bat". Each is tried in
    // a fresh lesson, since a player cannot tell them apart, and the word said must still be
    // "cat".
    for (size_t rocket = 3; rocket < 6; ++rocket) {
        Lesson lesson(kCutAtFront, {WordsOf("word", {"cat"}), WordsOf("_word", {"cat", "hat", "bat"}), Phonics("chb")});
        lesson.child.Tap(AwaitRockets(lesson.child).at(rocket).Centre());
        EXPECT_EQ(lesson.child.TimesHeard("right_"), 1);
        AwaitRockets(lesson.child);
        EXPECT_EQ(lesson.child.LastSaid(), "cat");
    }
}

TEST(WordPuzzleMatchTest, ARoundIsDealtWithoutItsAnswerOrUnlikeWordsInTheList) {
    Lesson lesson(kCutAtFront, {WordsOf("word", {"cat"}), WordsOf("_word", {"cake", "car"}), Phonics("c")});
    // Here the list offers nothing but words with the answer's letter, and not the answer itself.
    // They are dealt all the same, so that all six rockets are filled, and no error may be
    // reported.
    EXPECT_THAT(Written(AwaitRockets(lesson.child)), UnorderedElementsAre("c", "c", "c", "at", "ake", "ar"));
    EXPECT_THAT(lesson.app.TakeErrors(), IsEmpty());
}

TEST(WordPuzzleMatchTest, WhileTheTeacherHasPausedAPieceOnlySaysItsLetterOrWord) {
    Lesson lesson("*_WordPuzzleMatch_*_M");
    Child& child = lesson.child;
    const std::vector<Shown> pieces = AwaitRockets(child);
    lesson.app.TapPicture("pause");
    for (const Shown& piece : pieces) {
        child.Tap(piece.Centre());
        // A single letter is said as it stands. A longer piece says its whole word, so the first
        // letter is dropped before comparing: "cat" for the piece "at".
        EXPECT_EQ(piece.word.size() == 1 ? child.LastSaid() : child.LastSaid().substr(1), piece.word);
    }
    EXPECT_EQ(child.TimesHeard("right_") + child.TimesHeard("wrong_"), 0);
}

}  // namespace
}  // namespace pemby
