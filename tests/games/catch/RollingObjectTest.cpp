/*
 * Plays the RollingObject lessons, in which a walker is sent to a turning wheel whose seats carry
 * words, letters or obstacles. A test waits until a suitable seat is at the foot of the wheel,
 * taps go and follows the state from READY through PLAY and REVIEW to the next stage or the end.
 * The seats hang on a zone that moves along x and stands at 0 when a stage is set back. Other
 * tests deal the wheel again and again, or from short lists, and count the seats that answer.
 */
#include "RunnerFixture.h"
#include "games/catch/common/Spelling.h"
#include "games/catch/rolling_object/GameManager.h"
#include "games/catch/rolling_object/MoveManager.h"
#include "games/catch/rolling_object/PlayerMgr.h"
#include "games/catch/rolling_object/StageManager.h"

namespace pemby::RollingObject {
namespace {

constexpr const char* kScene = "*_RollingObject_PHONICS_IMAGE_G";

GameManager& Game() {
    return *GameManager::inst;
}

GameObject& Zone() {
    return *Game().moveManager->Azone;
}

const std::vector<Ref<TargetObj>>& Seats() {
    return Zone().Get<StageManager>()->targetObjs;
}

// Asks the game's own rule, so it cannot reveal a rule that disagrees with the sign;
// AnswersTheSign exists for that.
bool IsRight(const Ref<TargetObj>& seat) {
    return Game().Accepts(seat->word.name);
}

bool IsArmed(const Ref<TargetObj>& seat) {
    return seat->isChack;
}

// Gives back a predicate for TimeUntil. To test the state at once it has to be called as well, as
// in In(GameState::END)().
std::function<bool()> In(GameState state) {
    return [state] { return Game().gameState() == state; };
}

class RollingObjectTest : public RunnerFixture {
protected:
    void SetOff(bool right) {
        SetOffAt([right](TargetObj& seat) { return IsRight(seat) == right; });
    }

    /// Starts the walk when a seat that `fits` is at the very foot of the wheel.
    void SetOffAt(const std::function<bool(TargetObj&)>& fits) {
        TimeUntil([&] {
            return std::ranges::any_of(Seats(), [&](const Ref<TargetObj>& seat) {
                // Measured from the wheel's hub, the seat's parent. The check on y is needed
                // because a seat at the very top also has an x near 0.
                const Vec2 fromHub = seat->Object().Position() - seat->Object().Parent()->Position();
                return fits(*seat) && fromHub.y < 0 && std::abs(fromHub.x) < 0.1f;
            });
        });
        app.TapPicture("go");
    }
};

TEST_F(RollingObjectTest, TheRightSeatSaysTheWordAndBringsTheNextStage) {
    Launch(kScene);
    // The name of the recording, which is what Latest looks up among the sounds, and not the name
    // of the word.
    const std::string word = Game().wordInfo[0].audio->name;
    SetOff(true);
    TimeUntil(In(GameState::REVIEW));
    // REVIEW lasts as long as the word is spoken, plus half a second.
    EXPECT_NEAR(TimeUntil(In(GameState::WAIT)), Latest(word).length + 0.5, kFrame);
    EXPECT_EQ(Candies(), 1);

    // The zone travels on to x = -16.2 at six times xForce a second. From x = -4.2 the way is 12
    // units, which takes 2 s with an xForce of 1.
    const float way = Zone().Position().x + 16.2f;
    EXPECT_NEAR(TimeUntil(In(GameState::READY)), way / (Game().moveManager->xForce * 6), kFrame);
    EXPECT_EQ(Game().count->count(), 2);
}

TEST_F(RollingObjectTest, AWrongSeatDisarmsTheWheelUntilTheWalkerIsBack) {
    Launch(kScene);
    SetOff(false);
    TimeUntil(In(GameState::READY));
    EXPECT_TRUE(std::ranges::none_of(Seats(), IsArmed));
    // The state is READY before the seats are armed again. They stay harmless for 1.8 s more, and
    // by then the zone is back at 0.
    EXPECT_NEAR(TimeUntil([] { return std::ranges::all_of(Seats(), IsArmed); }), 1.8, kFrame);
    EXPECT_EQ(Zone().Position().x, 0);
}

TEST_F(RollingObjectTest, AHammerThatIsDownKnocksTheWalkerOut) {
    Launch(kScene);
    SetOff(true);
    // The hammer is met in the second stage, so the first has to be won before it can be watched.
    TimeUntil([] { return Game().count->count() == 2; });
    // Waits for the downward part of the swing, a rotation below -22. value() throws if the mallet
    // is not shown.
    TimeUntil([&] { return app.FindPicture("mallet").value().rotation < -22; });
    app.TapPicture("go");
    EXPECT_LT(TimeUntil([] { return Game().playerMgr->PS == Catch::PlayerState::Crash; }), 0.8);
    EXPECT_TRUE(app.Logged("장애물 입니다."));
}

TEST_F(RollingObjectTest, AnObstacleSeatSetsTheStageBackWithoutStoppingItButUndoesNoLaterAnswer) {
    Launch("L4*_RollingObject_SOUND_IMAGE_G");
    // The pointer to a member function serves as the predicate and is called on the seat.
    SetOffAt(&TargetObj::IsObstacle);
    TimeUntil([&] { return app.Logged("예문 장애물 입니다."); });
    EXPECT_EQ(Zone().Position().x, 0);
    EXPECT_EQ(Game().gameState(), GameState::PLAY);

    app.Wait(1);
    // Reports a right answer one second after the obstacle. For the next 1.2 s the zone must not
    // jump to 0, as it would if the set-back still had a delayed part to run.
    Game().chackAni(true);
    EXPECT_FALSE(app.WaitUntil([] { return Zone().Position().x == 0; }, 1.2f));
}

TEST_F(RollingObjectTest, TheAnswerNeverRidesOnAnObstacle) {
    Launch("L4*_RollingObject_SOUND_IMAGE_G");
    // The wheel is dealt twenty times, as one good deal could be luck.
    for (int deal = 0; deal < 20; ++deal) {
        Game().count->ReplayCount();
        EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1);
        EXPECT_EQ(Seats().back()->word.name, "");
    }
}

TEST_F(RollingObjectTest, TheRightLetterIsAlwaysOnTheWheel) {
    Launch("*_RollingObject_IMAGE_PHONICS_FIRST_G");
    for (int deal = 0; deal < 40; ++deal) {
        Game().count->ReplayCount();
        // Exactly one: none would make the round impossible, and a second would make the question
        // ambiguous.
        EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1);
    }
}

TEST_F(RollingObjectTest, AListOfOneLetterStillSeatsItsAnswer) {
    // With a single word there is nothing else to draw from, and the answer must still be seated
    // once, not repeated round the wheel.
    Launch(kScene, {{"word", {"cat"}}});
    EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1);
}

TEST_F(RollingObjectTest, AListThatIsShorterThanTheWheelStillSeatsItsAnswer) {
    Launch("*_RollingObject_SOUND_IMAGE_G", {{"word", {"cat", "dog"}}});
    EXPECT_EQ(std::ranges::count_if(Seats(), IsRight), 1);
}

TEST_F(RollingObjectTest, AWalkThatMeetsNothingEndsAndMayBeTriedAgain) {
    Launch(kScene);
    // Disarms the seats, so the walker passes the wheel without a verdict. The walk must still
    // come back to READY, and the second try must earn its candy.
    Game().StopChack();
    app.TapPicture("go");
    TimeUntil(In(GameState::READY));
    SetOff(true);
    TimeUntil([] { return Candies() == 1; });
}

TEST_F(RollingObjectTest, AStartDuringAPauseLeavesTheButtonWorking) {
    Launch("*_RollingObject_*_M");
    // The first go falls in the pause and must not use up the button, for the second one has to
    // start the walk.
    for (const char* button : {"pause", "go", "play", "go"}) app.TapPicture(button);
    EXPECT_EQ(Game().gameState(), GameState::PLAY);
}

TEST_F(RollingObjectTest, ItsOwnEndingFollowsTheWalkOffAndOutlastsTheQuestionByASecond) {
    Launch("L3*_RollingObject_SOUND_IMAGE_G", {{"word", {"cat"}}});
    SetOff(true);
    TimeUntil(In(GameState::END));
    EXPECT_NEAR(TimeUntil([&] { return app.FindPicture("trophy").has_value(); }), 2, kFrame);
    // Timed from the moment the trophy appears, because the line before has waited for it. The
    // game is gone when its singleton is null.
    EXPECT_NEAR(TimeUntil([] { return !GameManager::inst; }), Latest("cat").length + 1, 3 * kFrame);
}

/// A lesson and its list, and the candies that they can give.
struct OddList {
    const char* scene;
    std::vector<Entry> list;
    int candies;
};

void PrintTo(const OddList& list, std::ostream* out) {
    *out << list.scene;
}

/// What the sign asks for, by the rule of the lesson.
bool AnswersTheSign(const std::string& seat) {
    const std::string sign = Game().QuestionText();
    switch (Game().studyType) {
        case StudyType::PHONICS_IMAGE: return Split(seat, '_').front() == sign;
        case StudyType::IMAGE_PHONICS_FIRST: return seat == Catch::FirstLetter(sign);
        default: return seat == sign;
    }
}

class RollingObjectOddListTest : public RollingObjectTest, public testing::WithParamInterface<OddList> {};

TEST_P(RollingObjectOddListTest, EveryRoundThatCanBeAskedSeatsWhatTheSignAsksForAndTheGameEndsWithTheLast) {
    // The list has to be replaced before the launch, which reads it.
    app.ReplaceWordList(HeadlessApp::SceneLike(GetParam().scene), GetParam().list);
    app.Launch(HeadlessApp::SceneLike(GetParam().scene));
    int answered = 0;
    // Six tries are more than the longest list here needs, and they stop a game that does not end.
    for (; answered < 6 && !In(GameState::END)(); ++answered) {
        TimeUntil(In(GameState::READY));
        const int round = Game().count->count();
        ASSERT_TRUE(std::ranges::any_of(
            Seats(), [](const Ref<TargetObj>& seat) { return IsRight(seat) && AnswersTheSign(seat->word.name); }))
            << "round " << round << " asks for " << Game().QuestionText();
        SetOff(true);
        // Waits for any change of the count rather than for the next number, because rounds that
        // cannot be asked are passed over.
        TimeUntil([&] { return Game().count->count() != round || In(GameState::END)(); });
    }
    EXPECT_TRUE(In(GameState::END)());
    EXPECT_EQ(answered, GetParam().candies);
    EXPECT_EQ(Candies(), GetParam().candies);
}

// The last number of a case is the candies it can give. The final case puts two words without
// their letter, dog and fox, next to each other in the list, so passing over a single round is not
// enough.
INSTANTIATE_TEST_SUITE_P(Lists, RollingObjectOddListTest,
                         testing::Values(
                             // The examples lack the picture of a word: the word's own is seated.
                             OddList{"*_RollingObject_IMAGE_IMAGE_G",
                                     {{"word", "hat", "hat", "hat"},
                                      {"word", "horse", "horse", "horse"},
                                      {"word", "house", "house", "house"},
                                      {"word_e", "horse", "horse_2", "horse"},
                                      {"word_e", "house", "house_2", "house"}},
                                     3},
                             // The letters lack that of a word: the sign shows it all the same.
                             OddList{"*_RollingObject_PHONICS_IMAGE_G",
                                     {{"word", "s_sun", "sun", "sun"},
                                      {"word", "t_tiger", "tiger", "tiger"},
                                      {"word", "u_umbrella", "umbrella", "umbrella"},
                                      {"phonics", "t", "letter_t_lower", "p_t"},
                                      {"phonics", "u", "letter_u_lower", "p_u"}},
                                     3},
                             // A letter that is not there cannot be seated: that round goes without a candy.
                             OddList{"*_RollingObject_IMAGE_PHONICS_FIRST_G",
                                     {{"word", "dog", "dog", "dog"},
                                      {"word", "bug", "bug", "bug"},
                                      {"word", "sun", "sun", "sun"},
                                      {"phonics", "b", "letter_b_lower", "p_b"},
                                      {"phonics", "s", "letter_s_lower", "p_s"}},
                                     2},
                             OddList{"*_RollingObject_IMAGE_PHONICS_FIRST_G",
                                     {{"word", "dog", "dog", "dog"},
                                      {"word", "fox", "fox", "fox"},
                                      {"word", "bug", "bug", "bug"},
                                      {"word", "sun", "sun", "sun"},
                                      {"phonics", "b", "letter_b_lower", "p_b"},
                                      {"phonics", "s", "letter_s_lower", "p_s"}},
                                     2}),
                         [](const testing::TestParamInfo<OddList>& info) {
                             // Drops the 16 characters of "*_RollingObject_", as a test name may
                             // not hold an asterisk. The index tells apart the two cases that
                             // share a scene.
                             return fmt::format("{}_{}", std::string_view(info.param.scene).substr(16), info.index);
                         });

}  // namespace
}  // namespace pemby::RollingObject
