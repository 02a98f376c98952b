/*
 * Plays the JumpTouch lessons, in which fruit and hurdles move towards a runner who jumps to catch
 * or clear them. An item with a wordSprite is a quiz item and one without is a hurdle, and most
 * helpers wait for the next item of one kind. Many tests call Touch on an item in place of a real
 * collision, then wait for PLAY or END, while the jump tests let the physics decide. Others cover
 * mishaps, teacher steps, lists with gaps or repeats, and pictures of odd shapes.
 */
#include "games/catch/CatchFixture.h"
#include "games/catch/jump_touch/CatchObject.h"
#include "games/catch/jump_touch/DinoController.h"
#include "games/catch/jump_touch/GameManager.h"
#include "games/catch/jump_touch/UIManager.h"
#include "kit/launch/GameLobbyClass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Camera.h"

namespace pemby::JumpTouch {
namespace {

using namespace testing;

class JumpTouchTest : public CatchFixture {
protected:
    static GameManager& Game() { return *GameManager::inst; }
    static DinoController& Runner() { return *Game().dinoController; }
    static bool InPlay() { return Game().gameState() == GameState::PLAY; }
    static bool Ended() { return Game().gameState() == GameState::END; }

    CatchObject& Next() { return NextItem<CatchObject>(Game()); }
    /// The next quiz item, or hurdle. Those of the other kind are made harmless.
    CatchObject& NextOfKind(bool quiz) {
        // Items passed over lose their collider, since they go on moving and could otherwise hit
        // the runner while the test waits for the right kind.
        for (;;) {
            CatchObject& item = Next();
            if (bool(item.wordSprite) == quiz) return item;
            item.Object().Get<Collider>()->SetEnabled(false);
        }
    }
    CatchObject& NextQuiz() { return NextOfKind(true); }
    CatchObject& NextQuizWhere(const std::function<bool(const std::string&)>& fits) {
        // Gives up after forty quiz items, so a lesson that does not deal the wanted one fails
        // with a message and does not hang.
        for (int tried = 0; tried < 40; ++tried) {
            if (CatchObject& item = NextQuiz(); fits(item.Shown().name)) return item;
        }
        throw std::runtime_error("no such item came");
    }
    void Catch(CatchObject& item) {
        item.Touch();
        // Accepts END too, because the last answer does not lead back to PLAY.
        TimeUntil([] { return InPlay() || Ended(); });
        app.Step();
    }
};

TEST_F(JumpTouchTest, LettersComeInTurnAtTheirPaceAndMostItemsChangeKind) {
    Launch("*_JumpTouch_BLANK_PHONICS_G", {{"word", {"cat", "dog"}}, {"phonics", {"c", "d", "p"}}});
    std::string letters;
    int changes = 0;
    double last = 0;
    for (bool wasQuiz = false; letters.size() < 40;) {
        CatchObject& item = Next();
        item.Object().Get<Collider>()->SetEnabled(false);
        EXPECT_EQ(item.Object().Get<Rigidbody>()->velocity, (Vec2{-5, 0}));
        // The first item has no predecessor to measure from, so makeSpeed is compared with itself
        // there.
        EXPECT_NEAR(last == 0 ? Game().makeSpeed : Time::Now() - last, Game().makeSpeed, kFrame);
        last = Time::Now();
        // exchange hands back the previous kind while storing the new one, so this adds 1 whenever
        // the two differ.
        changes += std::exchange(wasQuiz, bool(item.wordSprite)) != bool(item.wordSprite);
        letters += item.wordSprite ? item.Shown().name : "_";
    }
    // Hurdles are written as underscores. The letters must come in the order c, d, p whatever
    // hurdles lie between them, and the last turn may break off after c or d.
    EXPECT_THAT(letters, MatchesRegex("(c_*d_*p_*)+(c_*(d_*)?)?"));
    // Forty items allow at most forty changes. Kinds drawn evenly would give about twenty and
    // strict alternation forty, so the range asks for something between the two.
    EXPECT_THAT(changes, AllOf(Gt(20), Lt(37)));
    // Items that have gone past must be destroyed, or the children would pile up over the forty.
    EXPECT_LE(Game().Object().AllInChildren<CatchObject>().size(), 3U);
}

TEST_F(JumpTouchTest, AJumpClearsAHurdleWhenItIsASecondEarlyOrAtTheLastMomentAndWhenItIsRepeated) {
    Launch("*_JumpTouch_STUDY_G");
    // One jump 1.2 s ahead, one 0.2 s ahead, and one at 0.6 s that is repeated at 0.1 s.
    for (const auto& leads : {std::vector{1.2f}, {0.2f}, {0.6f, 0.1f}}) {
        const Ref<GameObject> hurdle = NextOfKind(false).Object();
        // The distance left divided by the speed, which turns negative once the hurdle has passed
        // the runner.
        const auto secondsAway = [&] { return (hurdle->Position().x - DinoController::kHomeX) / CatchObject::kSpeed; };
        for (const float lead : leads) {
            TimeUntil([&] { return secondsAway() <= lead; });
            Runner().Jump();
            EXPECT_EQ(Runner().animator->State(), "basic_jump");
        }
        // Ends either 0.2 s after the hurdle has passed or as soon as a crash leaves PLAY; the
        // assertion below tells which.
        TimeUntil([&] { return secondsAway() < -0.2f || !InPlay(); });
        ASSERT_TRUE(InPlay()) << leads.front();
        // Clears the track so that the next lead starts with a fresh hurdle.
        Game().DestroyItems();
        app.Step();
    }
}

TEST_F(JumpTouchTest, MishapsTakeTheirTimeAndTheRunRestartsWithAHurdle) {
    Launch("*_JumpTouch_TEXT_IMAGE_G");
    NextQuizWhere([](const std::string& name) { return name != Game().wordInfo[0].name; }).Touch();
    // Three stretches of 1, 2 and 1.5 s make 4.5 s, with a frame of tolerance for each.
    EXPECT_NEAR(TimeUntil(InPlay), 1 + 2 + 1.5, 3 * kFrame);
    EXPECT_FALSE(Next().wordSprite);
    // Nobody jumps, so the hurdle that has just come hits the runner. That mishap begins with 2 s
    // instead of 1 and takes 5.5 s in all.
    TimeUntil([] { return !InPlay(); });
    EXPECT_NEAR(TimeUntil(InPlay), 2 + 2 + 1.5, 3 * kFrame);
    EXPECT_NEAR(Runner().Object().Position().x, 0.45, 0.001);
    EXPECT_EQ(TopBarManager::instance->candyCount, 0);
}

TEST_F(JumpTouchTest, ALastLetterIsCoveredThenRedAndTheGameLeavesFiveSecondsAfterItsEnd) {
    Launch("*_JumpTouch_BLANK_PHONICS_E_G", {{"word", {"cat"}}, {"phonics", {"t"}}});
    CatchObject& item = NextQuiz();
    // A reference to the live text, so the second check sees what the touch has changed.
    const std::string& text = Game().quizWindow->quizWindowText->text;
    EXPECT_THAT(text, EndsWith("imi</color></mark> ca<mark=#ffe39aff>  t </mark>"));
    item.Touch();
    EXPECT_THAT(text, EndsWith(" ca<color=red>t </color>"));
    const float said = app.Sounds().back().length;
    EXPECT_NEAR(TimeUntil(Ended), said + 0.5, kFrame);
    // Counted from END, since the line before has just waited for it.
    EXPECT_NEAR(TimeUntil([&] { return app.AtLessonScreen(); }), 5, 2 * kFrame);
}

TEST_F(JumpTouchTest, AnItemThatStoodStillThroughAnAnswerKeepsItsDistanceFromTheNext) {
    Launch("*_JumpTouch_STUDY_G");
    CatchObject& caught = NextQuiz();
    const GameObject& waiting = Next().Object();
    // Lets part of the spawn interval pass with an item on the track. If the item and the timer
    // did not rest together during the answer, the gap to the next one would differ from makeSpeed
    // times kSpeed.
    app.Wait(0.3f);
    Catch(caught);
    const GameObject& next = Next().Object();
    EXPECT_NEAR(next.Position().x - waiting.Position().x, Game().makeSpeed * CatchObject::kSpeed, 0.3);
}

TEST_F(JumpTouchTest, ALetterLateInItsListDoesNotEndTheGameEarly) {
    // The letters c, d and p come fifth to seventh in a list of seven, while there are three
    // words. An end judged by the letter's place in its list would come too soon.
    Launch(
        "*_JumpTouch_PHONICS_IMAGE_G",
        {{"word", {"cat", "dog", "pig"}}, {"phonics", {"a", "e", "f", "g", "c", "d", "p"}}, {"extra", {"van", "sun"}}});
    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(Ended()) << round;
        // wordInfo[0] is read anew in each round and is the asked word every time.
        Catch(NextQuizWhere([](const std::string& name) { return name == Game().wordInfo[0].name; }));
    }
    EXPECT_TRUE(Ended());
    EXPECT_EQ(TopBarManager::instance->candyCount, 3);
}

TEST_F(JumpTouchTest, PracticeSkipsCaughtWordsAndGoesOnWhenATeacherStepsBackAfterAllAreCaught) {
    Launch("*_JumpTouch_PRACTICE_G", {{"word", {"cat", "dog"}}});
    Catch(NextQuiz());
    // With one of two words caught, three fruits in a row must show the other.
    for (int i = 0; i < 3; ++i) EXPECT_NE(NextQuiz().Shown().name, Game().answeredList.at(0));
    // Touched without waiting, so the step back arrives while the last answer is still running,
    // when both words are caught.
    NextQuiz().Touch();
    Game().Object().Add<UIManager>().OnClickPrev();
    EXPECT_THAT(NextQuiz().Shown().name, AnyOf("cat", "dog"));
}

TEST_F(JumpTouchTest, WithTwoWordsATeacherCanStepToAndFro) {
    Launch("*_JumpTouch_*_M", {{"word", {"cat", "dog"}}});
    for (const int round : {1, 0, 1}) {
        app.TapPicture(round == 1 ? "Next" : "Prev");
        EXPECT_EQ(Game().quizNum, round);
    }
}

TEST_F(JumpTouchTest, ATeachersStepEndsAMishapAtAnyPointAndCallsTheRunnerBackFromTheGoal) {
    Launch("*_JumpTouch_*_M", {{"word", {"cat", "dog"}}});
    TimeUntil(InPlay);
    // Keeps passing items from causing mishaps of their own, so the ones below come from Touch
    // alone.
    Runner().Object().GetInChildren<Collider>()->SetEnabled(false);
    const auto expectStepRestoresTheRun = [&] {
        Game().uIManager->OnClickPrev();
        // WaitUntil must run out its 6 s without the game vanishing or the runner leaving home.
        // That is longer than the 5.5 s of a hurdle mishap, so a leftover of one would be seen.
        // The null check comes first because Runner() needs the game.
        EXPECT_FALSE(app.WaitUntil(
            [] { return !GameManager::inst || Runner().Object().Position().x != DinoController::kHomeX; }, 6));
    };
    // One delay for each stretch of the 2, 2 and 1.5 s: 0.5 falls in the first, 2.5 in the second
    // and 4.5 in the third.
    for (const float delay : {0.5f, 2.5f, 4.5f}) {
        NextOfKind(false).Touch();
        app.Wait(delay);
        expectStepRestoresTheRun();
        ASSERT_FALSE(HasFailure()) << delay;
    }
    // The end sends the runner off to the goal, and the step has to bring it home from there.
    Game().SetGameState(GameState::END);
    app.Wait(1);
    expectStepRestoresTheRun();
}

TEST_F(JumpTouchTest, ASingleShadowCanBeAnswered) {
    Launch("*_JumpTouch_SHADOW_IMAGE_G", {{"word", {"cat"}}, {"shadow", {"cat"}}});
    Catch(NextQuiz());
    EXPECT_TRUE(Ended());
}

/// A lesson and its lists, and the candies that they can give.
struct OddLists {
    const char* scene;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    int candies;
};

void PrintTo(const OddLists& lists, std::ostream* out) {
    *out << lists.scene;
}

class JumpTouchOddListsTest : public JumpTouchTest, public WithParamInterface<OddLists> {
protected:
    /// Whether a fruit that shows `name` answers the question, as the window shows it.
    static bool Answers(const std::string& name) {
        const GameManager& game = Game();
        // FindLetter compares with one letter of the word, and FindInitial compares the first
        // letters, so kite answers k. In the other tasks the names must be equal.
        switch (game.task()) {
            case Task::FindLetter:
                return name == LetterAt(game.wordInfo.at(size_t(game.quizNum)).name, game.CheckedLetter());
            case Task::FindInitial: return Catch::FirstLetter(name) == game.phonicsInfo.at(size_t(game.quizNum)).name;
            default: return name == game.wordInfo.at(size_t(game.quizNum)).name;
        }
    }
};

// A fruit that shows the asked word is right, from whichever place of the list it has come.
TEST_P(JumpTouchOddListsTest, EndsWhenNoMoreCanBeAskedAndJudgesWhatItShows) {
    std::vector<List> lists;
    for (const auto& [type, names] : GetParam().lists) lists.push_back({type, names});
    Launch(GetParam().scene, lists);
    int caught = 0;
    // Ten tries bound a game that does not end, and the check after the loop then fails.
    for (; caught < 10 && !Ended(); ++caught) {
        CatchObject& fruit = NextQuizWhere(Answers);
        fruit.Touch();
        // Read before the wait, while the verdict on this touch still stands.
        ASSERT_TRUE(Runner().isCorrect()) << fruit.Shown().name;
        TimeUntil([] { return InPlay() || Ended(); });
        app.Step();
    }
    EXPECT_TRUE(Ended());
    EXPECT_EQ(caught, GetParam().candies);
    EXPECT_EQ(TopBarManager::instance->candyCount, GetParam().candies);
}

// The last number of a case is the candies it can give. Four equal words give four, since repeats
// count as questions of their own. In the E lesson, t and c give one: t ends cat, dog lacks its g,
// and c is merely the first letter of cat.
INSTANTIATE_TEST_SUITE_P(
    Lists, JumpTouchOddListsTest,
    Values(OddLists{"*_JumpTouch_TEXT_IMAGE_G", {{"word", {"cat", "cat", "cat", "cat"}}}, 4},
           OddLists{
               "*_JumpTouch_SHADOW_IMAGE_G", {{"word", {"cat", "cat", "cat"}}, {"shadow", {"cat", "cat", "cat"}}}, 3},
           // A word without its silhouette, or without the letter that it is asked for, cannot be asked.
           OddLists{"*_JumpTouch_SHADOW_IMAGE_G", {{"word", {"cat", "dog", "pig"}}, {"shadow", {"dog"}}}, 1},
           OddLists{"*_JumpTouch_BLANK_PHONICS_G", {{"word", {"cat", "dog", "pig"}}, {"phonics", {"d", "f"}}}, 1},
           OddLists{"*_JumpTouch_BLANK_PHONICS_E_G", {{"word", {"cat", "dog"}}, {"phonics", {"t", "c"}}}, 1},
           // Nor a word whose first letter is not among the letters; and the extra words give no candies of their own.
           OddLists{"*_JumpTouch_PHONICS_IMAGE_G",
                    {{"word", {"jet", "key", "lion", "goat", "hat"}}, {"phonics", {"j", "k"}}, {"extra", {"igloo"}}},
                    2},
           OddLists{"*_JumpTouch_PHONICS_IMAGE_G",
                    {{"word", {"jet", "key", "lion"}},
                     {"phonics", {"j", "k", "l"}},
                     {"extra", {"jam", "kite", "leaf", "lemon"}}},
                    3}),
    [](const TestParamInfo<OddLists>& info) {
        // Drops the 12 characters of "*_JumpTouch_", whose asterisk a test name may not hold. The
        // index keeps cases with the same scene apart.
        return fmt::format("{}_{}", std::string_view(info.param.scene).substr(12), info.index);
    });

class JumpTouchKindTest : public JumpTouchTest, public WithParamInterface<const char*> {};

TEST_P(JumpTouchKindTest, AFruitCaughtAsItPassesItsExitStillLeadsToTheNextQuestion) {
    Launch(fmt::format("*_JumpTouch_{}_G", GetParam()));
    CatchObject& fruit = NextQuizWhere([](const std::string& name) {
        // In STUDY any fruit will do; otherwise it must show the asked word.
        return Game().studyType == StudyType::STUDY || name == Game().wordInfo[Game().quizNum].name;
    });
    // A Ref, because it turns false when the object is destroyed, which the check after the step
    // relies on.
    const Ref<GameObject> caught = fruit.Object();
    // The physics step that takes it past its exit also brings it to the runner.
    caught->SetX(fruit.ExitX() - 0.01f);
    fruit.Touch();
    ASSERT_TRUE(Runner().isCorrect());
    const float said = app.Sounds().back().length;
    const double touched = Time::Now();
    app.Step();
    EXPECT_FALSE(caught);
    TimeUntil(InPlay);
    // The next question comes when the word has been said plus half a second, though the fruit was
    // gone after one frame. The wait therefore cannot hang on the fruit.
    EXPECT_NEAR(Time::Now() - touched, said + 0.5, kFrame);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JumpTouchKindTest, Values("STUDY", "TEXT_IMAGE"));

/// Level packs carry pictures of many sizes and shapes, which the fruit draws in a slot of its own.
class JumpTouchPictureTest : public JumpTouchTest, public WithParamInterface<Vec2> {
protected:
    /// Every word shows one picture of that many pixels.
    void LaunchWithPictures(const std::string& pattern, Vec2 pixels) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        const std::string picture = fmt::format("plain_{}x{}", pixels.x, pixels.y);
        app.ReplaceWordList(scene, {{"word", "cat", picture, "cat"}, {"word", "dog", picture, "dog"}});
        Bitmap plain = Bitmap::Transparent(int(pixels.x), int(pixels.y));
        std::ranges::fill(plain.pixels, 255);
        // Saved in the scene's own resource folder before the launch, so that the picture is there
        // when the lesson loads. value() throws if the scene has no such folder.
        plain.SavePng(Folders::Persistent() / "Resources" / ResourceFolderOf(scene).value() / "Images" /
                      (picture + ".png"));
        app.Launch(scene);
    }

    /// Only fruit comes near the runner.
    void StepPastHurdles() {
        // Repeated before each frame, since new hurdles keep coming.
        for (CatchObject* item : Game().Object().AllInChildren<CatchObject>()) {
            if (!item->wordSprite) item->Object().Get<Collider>()->SetEnabled(false);
        }
        app.Step();
    }
};

TEST_P(JumpTouchPictureTest, AFruitGoesAsFarAndIsCaughtAsEarlyAndAsLateWhateverThePixelsOfItsPicture) {
    LaunchWithPictures("*_JumpTouch_STUDY_G", GetParam());
    // The loop below runs until this Ref turns null, which marks the fruit's exit. The slot width
    // is read beforehand, while the fruit still exists.
    const Ref<CatchObject> passing = NextQuiz();
    const float slot = passing->wordSprite->fit.x;
    float lastX = 0;
    while (passing) {
        lastX = passing->Object().Position().x;
        StepPastHurdles();
    }
    // Where a fruit with a square picture goes: its whole slot has passed the middle of the view.
    EXPECT_NEAR(lastX + slot, Screen::View().Centre().x, 2 * CatchObject::kSpeed * kFrame);

    // From a child's earliest jump, a second before the fruit is over the runner, to the latest, a fifth of one.
    for (const float lead : {1.0f, 0.6f, 0.3f, 0.2f}) {
        const Ref<CatchObject> fruit = NextQuiz();
        // For a lead of 0.6 s the fruit is let in to 0.6 times kSpeed from the runner before the
        // jump.
        while (fruit && fruit->Object().Position().x > DinoController::kHomeX + CatchObject::kSpeed * lead) {
            StepPastHurdles();
        }
        ASSERT_TRUE(fruit) << "the fruit went before it was near";
        Runner().Jump();
        EXPECT_TRUE(app.WaitUntil([&] { return !fruit || !InPlay(); }));
        // A caught fruit still exists when PLAY ends, whereas a missed one has been destroyed at
        // its exit.
        EXPECT_TRUE(fruit && Runner().isCorrect()) << "a jump " << lead << " s ahead missed the fruit";
        // The next lead needs a running game, so the answer has to finish first.
        if (!InPlay()) TimeUntil(InPlay);
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, JumpTouchPictureTest,
                         Values(Vec2{128, 128}, Vec2{1000, 1000}, Vec2{500, 1000}, Vec2{300, 1000}, Vec2{1000, 500},
                                Vec2{1000, 300}),
                         [](const TestParamInfo<Vec2>& info) {
                             return fmt::format("{}x{}", int(info.param.x), int(info.param.y));
                         });

}  // namespace
}  // namespace pemby::JumpTouch
