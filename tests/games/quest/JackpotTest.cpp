/*
 * Plays the reel game through a simulated child and checks its timings, where a tapped letter ends
 * up, and what a teacher's step does to a running spin. A spin starts with PullLever, the word is
 * said once the reels have run, and AwaitLetter then finds a right or wrong letter to touch. The
 * remaining tests leave the reels alone: one checks how a layout cuts a word into three parts,
 * another how the manager's delayed calls replace one another.
 */
#include "games/quest/Lessons.h"
#include "games/quest/jackpot/GameManager.h"

namespace pemby {
namespace {

using namespace _Game_Jackpot_Jackpot;
using namespace QuestTests;

// AwaitLetter compares with the start of the word, so the tests that use it need a scene that asks
// for the first letter.
constexpr const char* kFirstLetterScene = "L2B1W1_Jackpot_Pic_To_Text_G";

void Touch(Child& child, Vec2 at) {
    child.Press(at);
    child.Release();
}

// The knob is touched only once the finger is on show, and a wait that follows measures from that
// touch.
void PullLever(Lesson& game) {
    game.Until([&] { return !game.child.Things("finger").empty(); });
    Touch(game.child, game.child.Things("knob").at(0).Centre());
}

/// The word's first letter, or another, as soon as it can be reached on the blank reel.
Shown AwaitLetter(Lesson& game, bool right) {
    const Vec2 blank = game.child.Things("blank").at(0).Centre();
    Shown found;
    game.Until([&] {
        // Searches a strip 60 wide and 520 high around the blank, which keeps the letters of the
        // neighbouring reels out.
        for (const Shown& letter : game.child.Texts(Rect::Around(blank, {60, 520}))) {
            const bool fits = game.child.LastSaid().starts_with(letter.word);
            // A letter within 70 of the blank is passed over, so the one returned still has a way
            // to go. If several fit in one look, the last is kept.
            if (fits == right && Distance(letter.Centre(), blank) > 70) found = letter;
        }
        return bool(found.object);
    });
    return found;
}

TEST(JackpotTest, ASpinAndItsAnswersKeepTheirTimings) {
    Lesson game(kFirstLetterScene);
    PullLever(game);
    EXPECT_NEAR(game.UntilHeard("lever"), 0.5, kSlack);
    // The reel starts half a second after the lever's clip has ended, so the expected time has to
    // come from the length of the clip just heard.
    const double clip = game.app.Sounds().back().length;
    EXPECT_NEAR(game.UntilHeard("reel"), clip + 0.5, kSlack);
    EXPECT_NEAR(game.UntilSaid(), 3 * 0.2 + 1 + 3, kSlack);

    game.child.Wait(3);
    Touch(game.child, AwaitLetter(game, false).Centre());
    // The game takes half a second to come back to START after a wrong letter, and the right one
    // is touched only after that.
    EXPECT_NEAR(game.Until([] { return GameManager::instance->GS == GameState::START; }), 0.5, kSlack);
    Touch(game.child, AwaitLetter(game, true).Centre());
    EXPECT_NEAR(game.UntilCandy(), 2, kSlack);
}

TEST(JackpotTest, ALetterThatIsTappedWhileTheReelSettlesEndsInTheBlank) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Lesson game(kFirstLetterScene, {}, seed);
        PullLever(game);
        game.UntilSaid();
        const Vec2 blank = game.child.Things("blank").at(0).Centre();
        const Shown letter = AwaitLetter(game, true);
        Touch(game.child, letter.Centre());
        game.child.Wait(3);
        // The object is read afresh after 3 s, while `letter` itself still holds the place where
        // it was touched. Only the height is compared.
        EXPECT_NEAR(Child::At(letter.object->Position()).y, blank.y, 8) << "seed " << seed;
    }
}

TEST(JackpotTest, ASpinThatTheTeacherStepsIntoStopsOnTheNewWord) {
    // By the figures of the timing test the word comes at 0.5 + clip + 0.5 + 4.6 s after the pull,
    // so even a step at 5.5 s still falls into the spin.
    for (const float after : {0.2f, 1.0f, 2.5f, 4.0f, 5.5f}) {
        Lesson game("*_Jackpot_Pic_To_Text_M");
        PullLever(game);
        game.child.Wait(after);
        game.app.TapPicture("Next");
        game.UntilSaid();
        game.child.Wait(4);
        // A band across the whole width at the height of the blank: the picture of the new word
        // must have stopped inside it.
        const Rect level = Rect::Around(game.child.Things("blank").at(0).Centre(), {1280, 100});
        EXPECT_TRUE(Find(game.child.Pictures(level), game.child.LastSaid())) << after;
        Touch(game.child, AwaitLetter(game, true).Centre());
        game.UntilHeard("right_");
    }
}

TEST(JackpotTest, AMiddleBlankInTheStoredCaseIsWonByOneLetter) {
    Lesson game("L2B3W2_Jackpot_Pic_To_Text_G");
    // Makes sure that the scene still has the setting this test is about; with another one a win
    // would prove nothing here.
    ASSERT_EQ(game.child.lesson.Text("middle"), "stored");
    EXPECT_TRUE(game.IsWon());
}

TEST(JackpotTest, AWordIsCutByTheLayout) {
    using enum GameBlankState;
    using enum ReelMode;
    // Joins the three parts with bars and leaves the middle empty when the layout does not show
    // it, so "ox", with nothing between its ends, gives o||x.
    const auto cut = [](const Spelling& spelling, const char* word) {
        return spelling.PartOf(word, First) + "|" + (spelling.Shows(Middle) ? spelling.PartOf(word, Middle) : "") +
               "|" + spelling.PartOf(word, Last);
    };
    EXPECT_EQ(cut({}, "Frog"), "f|ro|g");
    EXPECT_EQ(cut({}, "ox"), "o||x");
    // With no last part on show the middle runs to the end of the word: "rog" instead of "ro".
    EXPECT_EQ(cut({.isLastWordShow = false}, "frog"), "f|rog|");
    // The full-word middle keeps the stored capital and also runs to the end, so the g appears in
    // both the middle and the last part.
    EXPECT_EQ(cut({.VelmoGameWordMiddle = GameWordMiddle::ToDefaultFullWord}, "fRog"), "f|Rog|g");
    // With the blank at the end and the last part hidden, the first part takes everything before
    // the final letter, and the middle is not shown.
    EXPECT_EQ(cut({.VelmoGameWordFirst = GameWordFirst::ToUpper, .VelmoGameBlankState = LAST, .isLastWordShow = false},
                  "frog"),
              "FRO||");
}

TEST(JackpotTest, ASecondDelayedCallTakesOverTheFirstOnesRun) {
    Lesson game(kFirstLetterScene);
    std::string runs;
    GameManager& manager = *GameManager::instance;
    manager.DelayedCall(1, manager.Bind([&] { runs += "a"; }));
    game.child.Wait(0.2f);
    manager.DelayedCall(1, manager.Bind([&] { runs += "b"; }));
    // The calls fall due at 1 s and 1.2 s, and this wait ends at 2.2 s. Both times run, but each
    // runs the newer function, hence "bb" and no "a".
    game.child.Wait(2);
    EXPECT_EQ(runs, "bb");
}

}  // namespace
}  // namespace pemby
