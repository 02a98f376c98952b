/*
 * Plays a game of turning reels, in which the slices on a line must make the asked word, and
 * checks its spin, snapping, dealing and scoring. Tests launch a variant, wait until the reels
 * rest, read the question and turn one reel at a time until it is solved. They act through the
 * child's touches but also read the running game's own state through Game(), which needs a
 * launched scene. Each test ends with a check that no errors are left.
 */
#include <gmock/gmock.h>

#include "games/Unplayable.h"
#include "games/choice/gameboy/GamaManager.h"
#include "platform/draw/Camera.h"
#include "support/play/Frames.h"
#include "support/play/Reels.h"

namespace pemby {
namespace {

using namespace Reels;

// One step of the clock plus one percent: an event that is noticed a frame late still passes
// despite rounding, while two frames late fails.
constexpr double kFrame = Time::kStep * 1.01;

class GameboyTest : public testing::Test {
protected:
    Child Launch(const std::string& variant, const std::vector<Entry>& list = {}) {
        const std::string scene = HeadlessApp::SceneLike("*_Gameboy_" + variant);
        // The list goes in before the launch, and an empty one leaves the scene's own in place.
        // The returned child works on the fixture's app.
        if (!list.empty()) app.ReplaceWordList(scene, list);
        app.Launch(scene);
        return {app, HeadlessApp::SettingsOf(scene), 90};
    }

    static void Solve(Child& child) {
        ASSERT_TRUE(AwaitRest(child));
        // The word is read once, before the turning starts. The loop ends when no reel is wrong
        // any more and has no limit of its own, so it suits questions that can be lined up. The
        // tests with unusual lists count their turns instead.
        for (const std::string word = Question(child); TurnAWrongOne(child, word);) continue;
    }

    static Gameboy::GamaManager& Game() { return *Gameboy::GamaManager::inst; }

    void TearDown() override { EXPECT_THAT(app.TakeErrors(), testing::IsEmpty()); }

    HeadlessApp app;
};

TEST_F(GameboyTest, ARoundKeepsItsTimingsAndStopHeights) {
    Child child = Launch("match3_G");
    child.WaitUntil([&] { return !child.Said().empty(); });
    const Heard question = app.Sounds().back();
    child.WaitUntil([] { return Game().Spinning(); });
    EXPECT_NEAR(child.Now() - question.time, question.length + 0.5, kFrame);
    child.WaitUntil([] { return !Game().Spinning(); });
    for (size_t reel = 0; reel < 3; ++reel) {
        // Heights are measured in slices: the reels stop at -4, -9 and -14. The cast keeps the sum
        // signed, since an unsigned index would turn the negative result into a huge number.
        EXPECT_NEAR(Game().reels[reel]->layer->Position().y / Game().spacingBetweenSprite, -4 - 5 * int(reel), 0.001);
    }
    std::set<std::string> stoppedOn;
    for (const Shown& slice : OnLine(child)) stoppedOn.insert(slice.word);
    // Three different pictures on the line mean that the round does not start out solved.
    EXPECT_EQ(stoppedOn.size(), 3U);

    Solve(child);
    // The word is said again when it is lined up. The backward search finds that latest time and
    // not the question, which has the same name.
    const Heard word = *std::ranges::find(app.Sounds().rbegin(), app.Sounds().rend(), question.name, &Heard::name);
    child.WaitUntil([&] { return child.Candies() == 1; });
    const double candy = child.Now();
    EXPECT_NEAR(candy - word.time, word.length + 0.5, kFrame);
    child.WaitUntil([&] { return child.LastSaid() != word.name; });
    EXPECT_NEAR(child.Now() - candy, 2.5 + 0.1, kFrame);
}

TEST_F(GameboyTest, AReelSnapsToTheNearestPictureAndComesRoundBothWays) {
    Child child = Launch("match3_G");
    ASSERT_TRUE(AwaitRest(child));
    const Shown start = OnLine(child).at(0);
    // The turns add up, as each starts where the last one snapped. From 0, 0.4 and -0.4 fall back
    // to 0, 0.6 goes on to 1 and -0.6 returns. Then 2.6 snaps to 3, and 2.3 adds two more: five
    // pictures on, the reel has come round to its start. The last two turns do the same backwards,
    // by 3 and by 2.
    const std::vector<std::pair<float, bool>> backAtStart{{0.4f, true},  {-0.4f, true}, {0.6f, false},  {-0.6f, true},
                                                          {2.6f, false}, {2.3f, true},  {-3.2f, false}, {-2, true}};
    for (const auto& [pictures, back] : backAtStart) {
        Turn(child, start, pictures);
        ASSERT_EQ(OnLine(child).size(), 3U) << pictures;
        EXPECT_EQ(OnLine(child)[0].word == start.word, back) << pictures;
    }
}

TEST_F(GameboyTest, AReelStaysUnderTheFingerOnEveryScreen) {
    Child child = Launch("match2_G");
    ASSERT_TRUE(AwaitRest(child));
    const GameObject& layer = *Game().reels.at(0)->layer;
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1440}}) {
        // Done before the touch positions are worked out, so that they belong to the new screen.
        // The same drag of four units must then move the reel by four, whatever the resolution.
        Screen::Resize(screen);
        child.Wait(0.5f);
        const float before = layer.Position().y;
        child.Press(Child::At({2, 0}));
        child.MoveTo(Child::At({2, -4}));
        EXPECT_NEAR(layer.Position().y - before, -4, 0.05) << screen.x;
        child.Release();
    }
}

TEST_F(GameboyTest, ASnapDuringTheSpinJudgesNothing) {
    // The list is six copies of one entry. With "cat" on every slice, a line-up judged during the
    // spin would be a match and would change the game's state.
    Child child = Launch("match3_G", {6, {"word", "cat", "cat", "cat"}});
    child.WaitUntil([&] { return !child.Said().empty(); });
    child.WaitUntil([] { return Game().Spinning(); });
    for (int i = 0; i < 4; ++i) {
        child.Drag(Child::At({1, 0}), Child::At({1, 2}), 0.05f);
        child.Wait(0.35f);
    }
    // These three belong together: the drags ended within the spin, a snap did reach the matching
    // code, and the round is still open.
    EXPECT_TRUE(Game().Spinning());
    EXPECT_TRUE(app.Logged("CheckMatch"));
    EXPECT_EQ(Game().gameState(), GameState::PLAY);
}

// The reel entries are one and the same split word, so dealing again cannot avoid spelling it. The
// log shows that the game tried, and the round must still come to rest and be won by a turn.
TEST_F(GameboyTest, HalvesAreDealtAndWonWhenEveryDealAlreadySpellsTheWord) {
    const Entry written{"word", "c/at", "reel_c_at", "cat"};
    Child child = Launch("image_textmatch2_G", {written, written, written, {"_word", "c/at", "cat", "cat"}});
    ASSERT_TRUE(AwaitRest(child));
    EXPECT_TRUE(app.Logged("retry - cat"));
    Turn(child, OnLine(child).at(1), 1);
    EXPECT_TRUE(child.WaitUntil([&] { return child.Candies() == 1; }));
}

TEST_F(GameboyTest, EveryReelStopsWithASliceInTheWindow) {
    struct Case {
        std::string variant;
        std::vector<Entry> list;  ///< Empty for the sample's.
        std::optional<Vec2> pictures;
    };
    for (const auto& [variant, list, pictures] : std::vector<Case>{{"match2_G", {{"word", "cat", "cat", "cat"}}, {}},
                                                                   {"match3_G", {}, Vec2{300, 1000}},
                                                                   {"shadow_match3_G", {}, Vec2{300, 1000}}}) {
        SCOPED_TRACE(variant);
        // Reshaping comes before the launch, which then loads the tall pictures. The case with a
        // single word keeps its pictures and tests a reel that has little to show.
        if (pictures) app.ReshapePictures(HeadlessApp::SceneLike("*_Gameboy_" + variant), *pictures);
        Child child = Launch(variant, list);
        EXPECT_TRUE(AwaitRest(child)) << OnLine(child).size() << " slices on the line";
        app.TapPicture("back");
        ASSERT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }));
    }
}

TEST_F(GameboyTest, TallPicturesStayInsideTheirReelsWhileTheySpinAndAtRest) {
    app.ReshapePictures(HeadlessApp::SceneLike("*_Gameboy_match3_G"), {300, 1000});
    Child child = Launch("match3_G");
    ASSERT_TRUE(app.WaitUntil([] {
        // The reel is missing until the scene is up, so it is checked before its state is read.
        const auto reel = Scenes::FindFirst<Gameboy::LayerController>();
        return reel && reel->isIntro;
    }));
    EXPECT_EQ(PicturesOutOfPlace(), "");
    ASSERT_TRUE(AwaitRest(child));
    EXPECT_EQ(PicturesOutOfPlace(), "");
}

// The reels have no "zebra" at first, and the questions follow an order of their own. Three
// candies for three questions show that the absent word was supplied as well.
TEST_F(GameboyTest, EachQuestionOfASecondListOutOfStepWithTheReelsCanBeLinedUp) {
    std::vector<Entry> list;
    for (const char* word : {"jet", "key", "kite", "kangaroo", "leaf"}) list.push_back({"word", word, word, word});
    // Shorter, in another order, and with a word that the reels do not have.
    list.insert(list.end(), {{"_word", "kite", "kite_shadow", "kite"},
                             {"_word", "zebra", "zebra", "zebra"},
                             {"_word", "jet", "jet_shadow", "jet"}});
    Child child = Launch("shadow_match2_G", list);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(AwaitRest(child)) << "round " << round;
        const std::string word = Question(child);
        // Limited to 20 turns, so a question that cannot be lined up fails the candy check instead
        // of looping for ever.
        for (int turns = 0; turns < 20 && TurnAWrongOne(child, word); ++turns) continue;
        ASSERT_TRUE(child.WaitUntil([&] { return child.Candies() == round; })) << "round " << round << ": " << word;
        // Without this wait the next pass could read the solved question again. After the last
        // round no new question comes, so the celebration ends the wait too.
        app.WaitUntil([&] { return Question(child) != word || app.Celebrating(); });
    }
    EXPECT_EQ(child.CandyPlaces(), 3);
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
}

TEST_F(GameboyTest, AQuestionThatNoLineUpMakesIsPassedOverWithoutACandy) {
    std::vector<Entry> list;
    for (const char* word : {"hen", "pig", "jet"}) {
        // Splits a word into its three letters: "hen" becomes "reel_h_e_n". The words in this loop
        // must therefore have three letters.
        list.push_back({"word", word, fmt::format("reel_{}_{}_{}", word[0], word[1], word[2]), word});
        list.push_back({"_word", word, word, word});
    }
    // Is asked but has no slices on the reels, and its four letters do not fit three reels.
    list.push_back({"_word", "kite", "kite", "kite"});
    Child child = Launch("image_textmatch3_G", list);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(AwaitRest(child)) << "round " << round;
        const std::string word = Question(child);
        ASSERT_NE(word, "kite");
        for (int turns = 0; turns < 20 && TurnAWrongOne(child, word); ++turns) continue;
        ASSERT_TRUE(child.WaitUntil([&] { return child.Candies() == round; })) << "round " << round << ": " << word;
        app.WaitUntil([&] { return Question(child) != word || app.Celebrating(); });
    }
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
    // The place for the fourth candy stays, although only three can be won. The round passed over
    // is reported by its word and is not an error.
    EXPECT_EQ(child.CandyPlaces(), 4);
    EXPECT_THAT(UnplayableTests::PassedRounds(app), testing::ElementsAre(testing::HasSubstr("\"kite\"")));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(GameboyTest, ATeacherCannotStepOnInASpinAndGivesNoCandy) {
    Child child = Launch("word_match2_M");
    child.WaitUntil([&] { return !child.Said().empty(); });
    child.WaitUntil([] { return Game().Spinning(); });
    const std::string word = Question(child);
    // Tapped while the reels spin, when it must do nothing. The question is compared again after
    // the round has been solved and six seconds have passed, which also shows that the game waits
    // for the teacher.
    app.TapPicture("Next");
    Solve(child);
    child.Wait(6);
    EXPECT_EQ(Question(child), word);
    EXPECT_EQ(Game().gameState(), GameState::WAIT);
    EXPECT_EQ(child.Candies(), 0);
}

}  // namespace
}  // namespace pemby
