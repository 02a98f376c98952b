/*
 * Plays lessons in which a flyer meets boxes and obstacles from a moving stream, and checks the
 * stream's order, the speeds, the answers and the end of the game. Chance contacts would spoil the
 * timings, so NextSent turns the flyer's collider off while the stream runs, and FlyInto turns it
 * on again once a chosen thing lies in the way. Answers are then followed through the game state,
 * the round count and the sounds. The last suite plays whole lessons with uneven lists.
 */
#include "RunnerFixture.h"
#include "games/catch/tap_raising/GameManager.h"
#include "games/catch/tap_raising/PlayerMgr.h"
#include "games/catch/tap_raising/TargetObj.h"
#include "platform/runtime/StepClock.h"

namespace pemby::TapRaising {
namespace {

constexpr const char* kStudy = "*_TapRaising_STUDY_G";
const std::vector<std::string> kWords{"cat", "dog", "fish", "hat", "pig"};

GameManager& Game() {
    return *GameManager::inst;
}

GameObject& Flyer() {
    return Game().player->Object();
}

std::vector<TargetObj*> Field() {
    return Game().Object().AllInChildren<TargetObj>();
}

bool IsRight(const TargetObj& target) {
    return Game().Accepts(target.word);
}

class TapRaisingTest : public RunnerFixture {
protected:
    /// Waits for the next thing to be sent, with the flyer out of everything's way.
    TargetObj& NextSent() {
        // The collider stays off after the return. A test that wants a contact afterwards has to
        // turn it on itself or go through FlyInto.
        Flyer().Get<Collider>()->SetEnabled(false);
        return NextItem<TargetObj>(Game());
    }

    /// Puts the next thing that `fits`, and nothing else, in the flyer's way.
    void FlyInto(const std::function<bool(const TargetObj&)>& fits) {
        constexpr int kMostSent = 30;
        Ref<TargetObj> target = NextSent();
        // The thirtieth thing is still tested; if it does not fit either, the search throws
        // instead of running on.
        for (int sent = 1; !fits(*target); ++sent) {
            if (sent == kMostSent) throw std::runtime_error("no such box came");
            target = NextSent();
        }
        app.Step();
        // The target is in the field too and is sent back with the rest, so its own position has
        // to be set after this loop.
        for (TargetObj* other : Field()) other->Object().SetX(TargetObj::kEntryX);
        target->Object().SetPosition(Flyer().Position());
        // Turned on last, when the target alone is in the way; earlier, a thing that has yet to be
        // moved could be met first.
        Flyer().Get<Collider>()->SetEnabled(true);
        TimeUntil([] { return Game().gameState() == GameState::WAIT; });
    }
};

TEST_F(TapRaisingTest, ThreeBoxesAndAnObstacleRepeatAtAnEvenPace) {
    Launch(kStudy, {{"word", kWords}});
    // The first box is already in the field after Launch, so NextSent starts with the second.
    std::vector<std::string> sent{Field().at(0)->Object().name, NextSent().Object().name};
    for (double last = Time::Unscaled(); sent.size() < 8; last = Time::Unscaled()) {
        sent.push_back(NextSent().Object().name);
        // The things move towards smaller x, so targetSpeed is negative and its sign is turned to
        // get seconds from the gap.
        EXPECT_NEAR(Time::Unscaled() - last, Game().speedDf / -Game().targetSpeed, kFrame);
    }
    EXPECT_EQ(sent[3], "storm");
    EXPECT_EQ(sent[7], "bee");
    // The words may come in any order, but all five have to come before one is repeated. Places 3
    // and 7 are left out because they hold the obstacles.
    EXPECT_THAT((std::vector{sent[0], sent[1], sent[2], sent[4], sent[5]}), testing::UnorderedElementsAreArray(kWords));
    EXPECT_EQ(sent[6], sent[0]);
}

TEST_F(TapRaisingTest, TheStreamWrapsRoundWhenAWordLeavesAtItsEnd) {
    Launch(kStudy, {{"word", kWords}});
    for (int i = 0; i < 3; ++i) NextSent();
    // One box is there at the start and the loop takes two more and the obstacle, so this is the
    // fourth of five words. Without it four are left, and the place after it is past the end of
    // the list.
    Game().Correct(NextSent().word.name);
    EXPECT_FALSE(NextSent().word.name.empty());
}

TEST_F(TapRaisingTest, ATapLiftsForAFifthOfASecondWhichASecondTapDoesNotExtend) {
    Launch(kStudy);
    TimeUntil([] { return Game().player->PS == Catch::PlayerState::Play; });
    app.Wait(1);
    const float low = Flyer().Position().y;
    // One second of sinking at 1.8 units a second, from a start at 0.
    EXPECT_NEAR(low, -1.8f, 0.04f);
    app.Tap(Child::At({0, -2}));
    app.Tap(Child::At({0, -2}));
    float high = low;
    for (int frame = 0; frame < 30; ++frame, app.Step()) high = std::max(high, Flyer().Position().y);
    // A lift of 7.2 units a second for 0.2 s gives 1.44. A second tap that added its own time
    // would take the flyer well beyond the tolerance.
    EXPECT_NEAR(high - low, 7.2f * 0.2f, 0.13f);
}

TEST_F(TapRaisingTest, AFlyerThatIsLeftAloneMeetsNothing) {
    Launch(kStudy);
    // The wait is expected to run out: for 90 seconds the state must not leave PLAY.
    EXPECT_FALSE(app.WaitUntil([] { return Game().gameState() != GameState::PLAY; }, 90));
}

// Its sinking is counted in frames, and the boxes' flight in seconds.
TEST_F(TapRaisingTest, ItsSpeedsAreTheSameOnASlowAndOnAFastDisplay) {
    using namespace std::chrono_literals;
    Launch(kStudy);
    TimeUntil([] { return Game().player->PS == Catch::PlayerState::Play; });
    const GameObject& box = Field().at(0)->Object();
    for (const int hertz : {30, 144}) {
        const StepClock::Clock::time_point start;
        // The half step keeps the display's frames away from the moments at which a step falls
        // due, so that rounding to whole microseconds cannot move a step into the next frame.
        StepClock clock(start + StepClock::kStep / 2);
        const Vec2 before{box.Position().x, Flyer().Position().y};
        for (int frame = 1; frame <= hertz; ++frame) {
            // The frames add up to exactly one second at either rate. At 30 hertz a frame may owe
            // several steps, and at 144 it may owe none.
            for (int due = clock.TakeDue(start + frame * 1'000'000us / hertz); due > 0; --due) app.Step();
        }
        EXPECT_NEAR(box.Position().x - before.x, Game().targetSpeed, 0.001) << hertz;
        EXPECT_NEAR(Flyer().Position().y - before.y, -1.8, 0.001) << hertz;
    }
}

TEST_F(TapRaisingTest, ARightBoxFillsTheBlankAndLeadsToTheNextRound) {
    Launch("*_TapRaising_BLANK_ALPHABET_G");
    const std::string letter = Game().blankTxt->text;
    // The letter has the colour of what lies behind it, so the blank looks empty although its text
    // is already set.
    EXPECT_EQ(Game().blankTxt->color, Game().blankTxt->Object().Parent()->Get<Drawable>()->color) << "it shows";
    FlyInto(IsRight);
    ExpectCheerWordAndCandy("p_" + letter);
    EXPECT_EQ(Game().blankTxt->text, "<color=#FF0000>" + letter + "</color>");
    EXPECT_NEAR(TimeUntil([] { return Game().count->count() == 2; }), 2, kFrame);
}

TEST_F(TapRaisingTest, AWrongBoxIsJudgedOnceAndSaysItsWord) {
    Launch(kStudy);
    Flyer().Get<Collider>()->SetEnabled(false);
    Ref<TargetObj> box = Field().at(0);
    // A right box is passed over for the one behind it, which carries another word.
    if (IsRight(*box)) box = NextSent();
    // Time for the box to come nearer with the collider still off; it is then met in flight and
    // not placed on the flyer.
    app.Wait(4);
    const std::string word = box->word.name;
    box->Object().SetY(Flyer().Position().y - 1);  // Off centre, where a turn would matter.
    Flyer().Get<Collider>()->SetEnabled(true);
    TimeUntil([] { return Game().gameState() == GameState::WAIT; });
    const double contact = Time::Unscaled();

    EXPECT_NEAR(TimeUntil([] { return Game().player->PS == Catch::PlayerState::Action; }), 2, kFrame);
    const Heard oops = Latest("wrong_");
    // Latest finds the last such sound, so a second judgement of the same box would show here as a
    // later time.
    EXPECT_NEAR(oops.time, contact, kFrame);
    EXPECT_NEAR(Latest(word).time - contact, oops.length + 0.5, kFrame);
}

TEST_F(TapRaisingTest, AnObstacleCostsTwoSecondsAndTheStreamStartsAgain) {
    Launch(kStudy);
    FlyInto([](const TargetObj& target) { return target.objtype == Catch::ObjType::Obstacle; });
    EXPECT_NEAR(TimeUntil([] { return Game().gameState() == GameState::PLAY; }), 2, kFrame);
    NextSent();
    // A stream that had gone on beside the new one would leave more than two things here.
    EXPECT_LE(Field().size(), 2U);
    EXPECT_EQ(Candies(), 0);
}

TEST_F(TapRaisingTest, ATeachersStepDropsTheAnswerUnderWayAndLeavesOneStream) {
    Launch("*_TapRaising_*_M");
    FlyInto(IsRight);
    app.TapPicture("Next");
    app.Wait(1);
    app.TapPicture("Replay");
    Flyer().Get<Collider>()->SetEnabled(false);
    app.Wait(7);
    // Next made it round 2. Had the dropped answer still run to its end, it would have moved the
    // count on to 3.
    EXPECT_EQ(Game().count->count(), 2);
    EXPECT_EQ(Game().player->PS, Catch::PlayerState::Play);
    // Two streams side by side would have sent more in this time.
    EXPECT_EQ(Field().size(), 3U);
}

/// A lesson and its lists, and the candies that they can give.
struct OddLists {
    const char* scene;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    int candies;
};

// GoogleTest finds this by its name and prints the scene in place of the parameter's raw bytes.
void PrintTo(const OddLists& lists, std::ostream* out) {
    *out << lists.scene;
}

class TapRaisingOddListsTest : public TapRaisingTest, public testing::WithParamInterface<OddLists> {};

TEST_P(TapRaisingOddListsTest, EveryRoundThatCanBeAskedSendsItsAnswerAndTheGameEndsWithTheLast) {
    std::vector<List> lists;
    for (const auto& [type, names] : GetParam().lists) lists.push_back({type, names});
    Launch(GetParam().scene, lists);
    const auto ended = [] { return Game().gameState() == GameState::END; };
    int answered = 0;
    // Ten answers are the limit, so a game that does not end fails the check below and cannot loop
    // for ever.
    for (; answered < 10 && !ended(); ++answered) {
        const int round = Game().count->count();
        FlyInto(IsRight);
        // The last answer may end the game without a new count, so either change closes the round.
        TimeUntil([&] { return Game().count->count() != round || ended(); });
    }
    EXPECT_TRUE(ended());
    // Hits and candies are compared apart: a round that is passed over adds to neither, while a
    // hit without its candy would show.
    EXPECT_EQ(answered, GetParam().candies);
    EXPECT_EQ(Candies(), GetParam().candies);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TapRaisingOddListsTest,
    testing::Values(
        // An answered word leaves the stream, and takes every word of its name with it.
        OddLists{"*_TapRaising_ALPHABET_IMAGE_G",
                 {{"word", {"pig", "pig", "pig"}}, {"www", {"apple"}}, {"phonics", {"p"}}},
                 3},
        // The second list lacks a word of the first, is shorter, or is longer.
        OddLists{"*_TapRaising_IMAGE_IMAGE_G", {{"word", {"cat", "dog"}}, {"wordB", {"jet", "dog"}}}, 2},
        OddLists{"*_TapRaising_IMAGE_IMAGE_G", {{"word", {"cat", "dog", "hen"}}, {"wordB", {"dog"}}}, 3},
        OddLists{"*_TapRaising_SOUND_IMAGE_G", {{"word", {"cat", "dog"}}, {"wordB", {"jet", "van", "fox"}}}, 2},
        // No box can carry a letter that the letters lack: that round goes without a candy.
        OddLists{"*_TapRaising_BLANK_ALPHABET_G", {{"word", {"pig", "van", "cat"}}, {"phonics", {"v", "c"}}}, 2},
        OddLists{"*_TapRaising_BLANK_ALPHABET_E_G", {{"word", {"cat", "van"}}, {"phonics", {"t"}}}, 1}),
    [](const testing::TestParamInfo<OddLists>& info) {
        // The first 13 characters are the "*_TapRaising_" that all the scenes share, and the star
        // is not allowed in a test name. The index keeps apart the two lists for the same scene.
        return fmt::format("{}_{}", std::string_view(info.param.scene).substr(13), info.index);
    });

}  // namespace
}  // namespace pemby::TapRaising
