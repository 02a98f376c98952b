/*
 * Plays the spelling and sentence games without a screen by dragging blocks, keyboard letters and
 * cloths onto blanks, then checks which blanks are open, where pieces lie and when sounds start.
 * Launch has to come first in a test, since it builds the app that the helpers and TearDown use. A
 * later Launch replaces app and child, which ends the life of the Child reference handed out
 * before. Positions are read from the screen as plain values, so a test looks a piece up again
 * after it has moved.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/draw/Camera.h"
#include "support/play/LetterDragging.h"

namespace pemby {
namespace {

using namespace LetterDragging;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// Room for two steps, because the gaps checked here lie between two events that may each fall a
// step off.
constexpr double kFrame = Time::kStep * 2.01;

class SpellingTest : public testing::Test {
protected:
    /// Every entry looks and sounds like a cat. Returns once the first round stands.
    Child& Launch(const std::string& pattern, const std::vector<std::string>& words = {},
                  const std::vector<std::string>& phonics = {}) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        std::vector<Entry> entries;
        entries.reserve(words.size() + phonics.size());
        // The shared sound lets HeardAt("cat") find the spoken word whatever its spelling is.
        for (const std::string& word : words) entries.push_back({"word", word, "cat", "cat"});
        for (const std::string& letter : phonics) entries.push_back({"phonics", letter, "cat", "cat"});
        // The child was built on the app, so it has to go first.
        child_.reset();
        app.reset();
        app.emplace();
        // Without words the scene keeps its own list, and any phonics passed in are dropped too.
        if (!words.empty()) app->ReplaceWordList(scene, entries);
        app->Launch(scene);
        child_.emplace(*app, HeadlessApp::SettingsOf(scene), 120).Wait(2.5f);
        return *child_;
    }

    // Looks at the app of the latest Launch, which a test must therefore have called.
    void TearDown() override { EXPECT_THAT(app->TakeErrors(), IsEmpty()); }

    /// When the sound whose name begins like this was last started.
    double HeardAt(std::string_view name) const {
        // Sounds are walked in the order they are stored and each match overwrites the one before,
        // so the last one stays. A result of -1 means that no such sound was heard.
        double time = -1;
        for (const Heard& sound : app->Sounds()) {
            if (sound.name.starts_with(name)) time = sound.time;
        }
        return time;
    }

    std::optional<HeadlessApp> app;

private:
    std::optional<Child> child_;
};

TEST_F(SpellingTest, EachVariantLeavesItsBlanksAndDealsItsBlocks) {
    struct Case {
        const char* variant;
        const char* word;
        size_t open, blocks;
    };
    // Blocks minus open blanks gives the spare ones: "cat" in RANDOM_ALL has 8 - 3 = 5,
    // "strawberry" 9 - 8 = 1, "frog" in ALL none. In INITIAL and ENDBLANK the two blocks match the
    // two phonics offered.
    for (const Case& c :
         {Case{"RANDOM_ALL", "cat", 3, 8}, Case{"RANDOM_ALL", "strawberry", 8, 9}, Case{"ALL", "frog", 4, 4},
          Case{"ALL", "crocodile", 5, 8}, Case{"INITIAL", "cat", 1, 2}, Case{"ENDBLANK", "cat", 1, 2}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.variant, c.word));
        const Child& child = Launch(fmt::format("*_WordScramble_{}_G", c.variant), {c.word}, {"c", "t"});
        EXPECT_THAT(OpenBlanks(child), SizeIs(c.open));
        EXPECT_THAT(Loose(child), SizeIs(c.blocks));
    }
}

TEST_F(SpellingTest, AwkwardWordsCanBeFinished) {
    // Words with a full stop, a space, an exclamation mark, capitals inside or throughout, a
    // single letter, a doubled letter, ten letters, and a first word of one letter.
    const std::pair<const char*, const char*> cases[]{
        {"RANDOM_ALL", "Mr. Kim"}, {"RANDOM_ALL", "no!"}, {"ENDBLANK", "Korea"},
        {"RANDOM_3", "I"},         {"ALL", "a"},          {"ALL", "mm"},
        {"ALL", "ABCDEFGHIJ"},     {"INITIAL", "a cat"}};
    for (const auto& [variant, word] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", variant, word));
        Child& child = Launch(fmt::format("*_WordScramble_{}_G", variant), {word}, {"a"});
        Spell(child, word);
        EXPECT_EQ(child.TimesHeard("right_"), 1);
    }
}

TEST_F(SpellingTest, TheOpenLetterIsDealtWhereTheLettersOfferedLackIt) {
    struct Case {
        const char* variant;
        std::vector<std::string> phonics;
        size_t blocks;
    };
    // The missing letter takes the place of an offered one where there are any: INITIAL needs c,
    // is offered p and t, and deals 2 blocks, not 3. With nothing offered, the needed letter is
    // the only block.
    for (const Case& c : {Case{"INITIAL", {"p", "t"}, 2}, Case{"ENDBLANK", {"c"}, 1}, Case{"INITIAL", {}, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.variant, fmt::join(c.phonics, ",")));
        Child& child = Launch(fmt::format("*_WordScramble_{}_G", c.variant), {"cat"}, c.phonics);
        const std::vector<Piece> blocks = Loose(child);
        EXPECT_THAT(blocks, SizeIs(c.blocks));
        // One side has to be a string_view, or the comparison would be between two pointers and
        // not between their texts.
        const std::string open = c.variant == std::string_view("INITIAL") ? "c" : "t";
        // Spelling needs this block, so the case is given up here and the next one still runs.
        if (std::ranges::count(blocks, open, &Piece::text) == 0) {
            ADD_FAILURE() << "no block for " << open;
            continue;
        }
        Spell(child, "cat");
        EXPECT_EQ(child.TimesHeard("right_"), 1);
    }
}

TEST_F(SpellingTest, ABlockTakesTheCaseOfItsBlank) {
    Child& child = Launch("*_WordScramble_RANDOM_ALL_G", {"Dad"});
    // Blocks are looked up at each drag because earlier drops change what is loose. The face must
    // be on a loose block, as the result of the search is used unchecked.
    const auto dragFace = [&](const std::string& face, size_t blank) {
        const std::vector<Piece> blocks = Loose(child);
        child.Drag(std::ranges::find(blocks, face, &Piece::text)->at, Pieces(child, "blank").at(blank).at);
    };
    // The two d's are swapped on purpose: the capital goes to the last blank and the small one to
    // the first. The candy shows that the word still counts as "Dad".
    dragFace("D", 2);
    dragFace("a", 1);
    dragFace("d", 0);
    EXPECT_EQ(child.Candies(), 1);
}

TEST_F(SpellingTest, ABlockFollowsTheFingerAndLandsOnlyWithinAUnitOfItsBlank) {
    Child& child = Launch("*_WordScramble_INITIAL_G", {"cat"}, {"c"});
    const Vec2 home = Loose(child).at(0).at;
    const Vec2 blank = Pieces(child, "blank").at(0).at;
    // One world unit measured on the screen. Its height is zero, so subtracting it moves a point
    // sideways only.
    const Vec2 unit = Child::Area({}, {1, 0}).Size();
    child.Press(home);
    // 1.02 units away is just too far and sends the block home, while the 0.98 used further down
    // is just near enough to land.
    child.MoveTo(blank - unit * 1.02f);
    EXPECT_LT(Distance(Loose(child).at(0).at, blank - unit * 1.02f), 1);
    child.Release();
    // Straight after the release the block must still be well away from home; 0.3 later it has
    // arrived.
    EXPECT_GT(Distance(Loose(child).at(0).at, home), 50) << "it glides";
    child.Wait(0.3f);
    EXPECT_LT(Distance(Loose(child).at(0).at, home), 1);
    child.Drag(home, blank - unit * 0.98f);
    EXPECT_EQ(child.Candies(), 1);
}

TEST_F(SpellingTest, SpareBlocksGoingHomeDelayNeitherTheSuccessNorTheEnding) {
    Child& child = Launch("*_WordScramble_RANDOM_ALL_G", {"cat"});
    Spell(child, "cat");
    const double solved = HeardAt("right_");
    // Keeps a spare block in motion all the time, since a drop beside the blanks sends it gliding
    // home. Five spares remain after "cat", so there is one to pick up, and the limit of 10 ends
    // the loop if the celebration does not come.
    while (!app->Celebrating() && Time::Unscaled() < solved + 10) {
        const Vec2 spare = Loose(child).at(0).at;
        app->Drag(spare, spare - Vec2{0, 60}, 0.05f);
        app->WaitUntil([&] { return app->Celebrating(); }, 0.3f);
    }
    EXPECT_NEAR(HeardAt("cat") - solved, 2.5, kFrame);
    EXPECT_TRUE(app->Celebrating());
}

TEST_F(SpellingTest, RefreshingInTheMiddleOfASuccessDoesNotSkipTheWord) {
    // The word is spoken 2.5 after the right sound, so the first moment lies before it and the
    // other two after it.
    for (const float after : {1.0f, 2.8f, 4.3f}) {
        Child& child = Launch("*_WordScramble_RANDOM_ALL_G");
        // The scene's own list is in use, so the word has to be read from the question.
        const std::string first = Question(child).value().word;
        Spell(child, first);
        child.Wait(after);
        app->TapPicture("Replay");
        // Time enough for a success left running to carry the game on to another word.
        child.Wait(8);
        EXPECT_EQ(Question(child).value().word, first) << after;
    }
}

TEST_F(SpellingTest, KeyboardLettersAreReplacedTakenOutAndJudgedByCase) {
    Child& child = Launch("*_FillInTheBlanks_*");
    // The c pushes out the x in the first blank. The y is then dragged out of the second, which
    // leaves only the c in place.
    Place(child, "x", 0);
    Place(child, "c", 0);
    Place(child, "y", 1);
    const Vec2 second = Pieces(child, "blank").at(1).at;
    child.Drag(second, second + Vec2{0, 150});
    child.Wait(0.3f);
    EXPECT_EQ(child.TimesHeard("Game13 - Block out"), 1);
    EXPECT_THAT(OpenBlanks(child), ElementsAre(1, 2));
    Spell(child, "cat");
    child.Wait(2.5f);
    EXPECT_NEAR(HeardAt("cat") - HeardAt("right_"), 2.5, kFrame);

    Place(child, "z", 2);
    EXPECT_THAT(OpenBlanks(child), SizeIs(3)) << "the first drop after a right word empties the row";
    // From here the keyboard gives capitals, so the same call fills the row with CAT.
    app->TapPicture("Upper");
    Spell(child, "cat");
    // A wrong row stays to be seen for a while: still full after 2, empty after 2.6.
    child.Wait(2);
    EXPECT_THAT(OpenBlanks(child), IsEmpty());
    child.Wait(0.6f);
    EXPECT_THAT(OpenBlanks(child), SizeIs(3)) << "CAT is not cat";
}

TEST_F(SpellingTest, ARowThatIsCorrectedInTimeIsNotCleared) {
    Child& child = Launch("*_FillInTheBlanks_*");
    Spell(child, "cap");
    // Replaces the p before the wrong row is cleared. The wait of 3 outlasts the 2.6 by which a
    // wrong row has gone, so a clearing still under way would show.
    Place(child, "t", 2);
    child.Wait(3);
    EXPECT_EQ(child.TimesHeard("right_"), 1);
    EXPECT_THAT(OpenBlanks(child), IsEmpty());
}

TEST_F(SpellingTest, TheBlocksStayOnTheirLedgeWhateverShapeTheWindowTakes) {
    Child& child = Launch("*_WordScramble_INITIAL_G", {"cat"}, {"c"});
    // Kept in world units, because the place in pixels changes with the window.
    const float ledge = Screen::ToWorld(Loose(child).at(0).at).y;
    // Widths to heights of 1.6, 1.33 and 2.22, so both a narrower and a wider window than the
    // first are tried.
    for (const Vec2 screen : {Vec2{1280, 800}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        Screen::Resize(screen);
        child.Wait(0.1f);
        EXPECT_NEAR(Screen::ToWorld(Loose(child).at(0).at).y, ledge, 0.01) << screen.x;
    }
}

TEST_F(SpellingTest, ATeachersNextSentenceGetsNoPraiseForTheLast) {
    Child& child = Launch("*_MixMatchSentence_*_M", {"go", "go"});
    child.Drag(Loose(child, "cloth").at(0).at, Pieces(child, "blank").at(0).at);
    // Tapped right after the drop that completes the sentence. The piece has snapped in, but the
    // praise due later belongs to a round that is gone and must not sound.
    app->TapPicture("Next");
    child.Wait(3);
    EXPECT_EQ(child.TimesHeard("snap"), 1);
    EXPECT_EQ(child.TimesHeard("right_"), 0);
}

TEST_F(SpellingTest, AWordCountsNeitherOnItsTwinNorOnAFilledBlank) {
    Child& child = Launch("*_MixMatchSentence_*_G", {"go/go", "go/go"});
    const std::vector<Piece> blanks = Pieces(child, "blank");
    // A cloth that sits in a blank is no longer loose, so after a success the first loose one is
    // the other "go". The wait lets a refused cloth get home before the next drag.
    const auto dragFirstTo = [&](Vec2 to) {
        child.Drag(Loose(child, "cloth").at(0).at, to);
        child.Wait(0.6f);
    };
    dragFirstTo(Loose(child, "cloth").at(1).at);
    EXPECT_EQ(child.TimesHeard("wrong_"), 1);
    // The first drop fills the blank from 40 beside it. The second, at the same spot, finds it
    // taken and counts as wrong although the word would fit.
    dragFirstTo(blanks[0].at - Vec2{40, 0});
    dragFirstTo(blanks[0].at - Vec2{40, 0});
    EXPECT_EQ(child.TimesHeard("wrong_"), 2);
    EXPECT_THAT(OpenBlanks(child, "cloth"), ElementsAre(1));

    dragFirstTo(blanks[1].at);
    child.WaitUntil([&] { return child.Candies() == 1; });
    const double candy = child.Now();
    EXPECT_NEAR(HeardAt("cat") - HeardAt("snap"), 0.8, kFrame);
    // The sentence of the round just solved was heard before the candy, so a later "cat" belongs
    // to the next round. It is due 2.5 after the candy.
    child.WaitUntil([&] { return HeardAt("cat") > candy; });
    EXPECT_NEAR(child.Now() - candy, 1 + 1 + 0.5, kFrame);
}

TEST_F(SpellingTest, AWordCaughtOnItsWayHomeStillEndsThere) {
    Child& child = Launch("*_MixMatchSentence_*_G", {"go"});
    const Vec2 home = Loose(child, "cloth").at(0).at;
    child.Drag(home, home + Vec2{400, 0});
    child.Wait(0.1f);
    // The cloth is gliding back towards home, so the grab aims 20 ahead of where it was seen.
    child.Drag(Loose(child, "cloth").at(0).at - Vec2{20, 0}, home + Vec2{400, 0}, 0.1f);
    child.Wait(0.6f);
    // Both drops are judged, the one before the catch and the one after it, and the cloth still
    // ends at its first home.
    EXPECT_EQ(child.TimesHeard("wrong_"), 2);
    EXPECT_LT(Distance(Loose(child, "cloth").at(0).at, home), 1);
}

TEST_F(SpellingTest, AWordStandsStillWhileTheTeacherHasPaused) {
    Child& child = Launch("*_MixMatchSentence_*_M", {"go/home"});
    const auto at = [&](std::string_view word) {
        const std::vector<Piece> cloths = Pieces(child, "cloth");
        return std::ranges::find(cloths, word, &Piece::text)->at;
    };
    const auto blankOf = [&](std::string_view word) {
        const std::vector<Piece> blanks = Pieces(child, "blank");
        return std::ranges::find(blanks, word, &Piece::text)->at;
    };
    const Vec2 home = at("home");
    const Vec2 blank = blankOf("go");
    const Vec2 away = home + Vec2{300, 0};
    // Let go 40 beside the blank, so that it still has a way to glide when the pause comes.
    child.Drag(at("go"), blank - Vec2{40, 0});
    app->TapPicture("pause");
    const Vec2 caught = at("go");
    // Dragging still works in the pause, but what follows a drop does not: the cloth stays where
    // it was let go.
    child.Drag(home, away);
    child.Wait(1);
    EXPECT_LT(Distance(at("go"), caught), 1) << "on its way into the blank";
    EXPECT_LT(Distance(at("home"), away), 1) << "dropped where it fits no blank";

    app->TapPicture("play");
    child.Wait(0.6f);
    EXPECT_LT(Distance(at("go"), blank), 1);
    EXPECT_LT(Distance(at("home"), home), 1);
}

TEST_F(SpellingTest, ABlockStandsStillWhileTheTeacherHasPaused) {
    Child& child = Launch("*_WordScramble_RANDOM_ALL_M", {"cat"});
    const std::vector<Piece> blocks = Loose(child);
    const Vec2 from = std::ranges::find(blocks, "c", &Piece::text)->at;
    const Vec2 blank = Pieces(child, "blank").at(0).at;
    // Off the blank but near enough to count, so lying still can be told from having landed.
    const Vec2 dropped = blank - Vec2{30, 30};
    app->TapPicture("pause");
    child.Drag(from, dropped);
    child.Wait(1);
    EXPECT_THAT(OpenBlanks(child), ElementsAre(0, 1, 2));
    // Any block will do, since a spare one may carry a c as well.
    EXPECT_TRUE(std::ranges::any_of(Pieces(child, "block"), [&](const Piece& block) {
        return block.text == "c" && Distance(block.at, dropped) < 1;
    })) << "where it was dropped";

    app->TapPicture("play");
    child.Wait(0.6f);
    EXPECT_THAT(OpenBlanks(child), ElementsAre(1, 2));
}

TEST_F(SpellingTest, APieceLetGoInThePauseIsTakenAgainWhereItLies) {
    struct Case {
        const char* scene;
        std::vector<std::string> words;
        const char* picture;
        const char* piece;
        std::vector<size_t> open;  ///< Once it is in the first blank.
    };
    for (const Case& c : {Case{"*_WordScramble_RANDOM_ALL_M", {"cat"}, "block", "c", {1, 2}},
                          Case{"*_FillInTheBlanks_*", {}, "block", "c", {1, 2}},
                          Case{"*_MixMatchSentence_*_M", {"go/home"}, "cloth", "go", {1}}}) {
        SCOPED_TRACE(c.scene);
        Child& child = Launch(c.scene, c.words);
        // The free spelling card has no teacher's menu; its clock is stopped as the menu would stop it.
        const bool menu = HeadlessApp::SettingsOf(HeadlessApp::SceneLike(c.scene)).teacher;
        const auto pause = [&](bool paused) {
            if (menu) {
                app->TapPicture(paused ? "pause" : "play");
            } else {
                Time::SetScale(paused ? 0 : 1);
            }
        };
        // The same letter can be on several blocks, so the one nearest to the given point is
        // meant. At least one has to match, as the minimum of an empty range is undefined.
        const auto seen = [&](Vec2 near) {
            std::vector<Piece> pieces = Pieces(child, c.picture);
            std::erase_if(pieces, [&](const Piece& piece) { return piece.text != c.piece; });
            return std::ranges::min(pieces, {}, [&](const Piece& piece) { return Distance(piece.at, near); }).at;
        };
        const Vec2 blank = Pieces(child, "blank").at(0).at;
        // Left of the blanks and a little below them, clear of every other piece.
        const Vec2 aside = blank - Child::Area({}, {4, 0.5f}).Size();
        pause(true);
        // Two drags in one pause: the first leaves the piece beside the blanks, the second has to
        // find it there and bring it to the blank. It is taken in once the clock runs again.
        child.Drag(seen(aside), aside);
        child.Wait(1);
        EXPECT_LT(Distance(seen(aside), aside), 1);
        child.Drag(seen(aside), blank);
        pause(false);
        child.Wait(0.6f);
        EXPECT_THAT(OpenBlanks(child, c.picture), ElementsAreArray(c.open));
        EXPECT_EQ(child.TimesHeard("wrong_"), 0);
    }
}

TEST_F(SpellingTest, ADropInThePauseIsNeverJudgedWrong) {
    struct Case {
        const char* scene;
        const char* words;
        const char* picture;
        const char* wrong;
        size_t wrongBlank;
        const char* right;
        size_t rightBlank;
        std::vector<size_t> open;  ///< Once the right one is in.
    };
    // The wrong piece goes to a blank meant for another: "a" to the place of the t, "I" to the
    // place of "home". After the pause only the blank of the right piece is filled.
    for (const Case& c : {Case{"*_WordScramble_RANDOM_ALL_M", "cat", "block", "a", 2, "c", 0, {1, 2}},
                          Case{"*_MixMatchSentence_*_M", "I/go/home", "cloth", "I", 2, "go", 1, {0, 2}}}) {
        SCOPED_TRACE(c.scene);
        Child& child = Launch(c.scene, {c.words});
        const auto at = [&](std::string_view text) {
            const std::vector<Piece> pieces = Pieces(child, c.picture);
            return std::ranges::find(pieces, text, &Piece::text)->at;
        };
        const std::vector<Piece> blanks = Pieces(child, "blank");
        const Vec2 home = at(c.wrong);
        app->TapPicture("pause");
        child.Drag(home, blanks.at(c.wrongBlank).at);
        child.Drag(at(c.right), blanks.at(c.rightBlank).at);
        child.Wait(1);
        EXPECT_EQ(child.TimesHeard("wrong_"), 0) << "while paused";

        // Both drops are settled now: the right one goes in, the wrong one goes home without a
        // sound.
        app->TapPicture("play");
        child.Wait(0.6f);
        EXPECT_EQ(child.TimesHeard("wrong_"), 0) << "after the pause";
        EXPECT_THAT(OpenBlanks(child, c.picture), ElementsAreArray(c.open)) << "the right one is in";
        // The row may have closed up where the right one was.
        EXPECT_NEAR(at(c.wrong).y, home.y, 1) << "the wrong one is back in its row";
    }
}

}  // namespace
}  // namespace pemby
