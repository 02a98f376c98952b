/*
 * Launches a scene of the robot game without a screen and plays it through a simulated child,
 * checking boxes, sounds, candies and round numbers against game time. A test builds a Diner,
 * which starts the scene and waits for the first question. Listen has to come before Box and Feed,
 * because they tell right from wrong by comparing with the word it stored. Feed comes back once
 * the log shows a new bite, so a time measured right after it counts from the bite.
 */
#include <gmock/gmock.h>

#include "kit/rounds/Count.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

using testing::IsEmpty;

// A hair over one step: an event noticed one step late passes, one noticed two steps late does
// not.
constexpr double kFrame = Time::kStep * 1.01;

/// A guest who has just asked the first question.
struct Diner {
    // The order matters: the word list has to be in place before the scene is launched, and the
    // child is made for a running scene, which is why it is an optional filled in here. An empty
    // list leaves the scene's own words.
    explicit Diner(const std::string& variant, const std::vector<Entry>& list = {}, std::uint64_t seed = 1)
        : app({.seed = seed}) {
        const std::string scene = HeadlessApp::SceneLike("*_HungryRobot_" + variant);
        if (!list.empty()) app.ReplaceWordList(scene, list);
        app.Launch(scene);
        child.emplace(app, HeadlessApp::SettingsOf(scene), 60);
        child->Wait(2);
    }
    // Runs while app and child still exist, so each test that builds a Diner also fails on errors
    // left over at its end.
    ~Diner() { EXPECT_THAT(app.TakeErrors(), IsEmpty()); }

    // Looks at one part of the picture only. A box that has left it is not counted, so the tests
    // read a full count as all boxes being back.
    std::vector<Shown> Boxes() const { return child->Pictures(Child::Area({3.5f, -1.75f}, {8, 0.2f})); }
    /// By first letters, which serves for words and letters alike.
    Shown Box(bool right) const {
        // With "dog" asked, Box(true) finds the first box starting with d, be it "dog" or "d", and
        // Box(false) the first that starts otherwise. Two boxes with the same first letter could
        // not be told apart, so lists given to a Diner avoid that.
        for (const Shown& box : Boxes()) {
            if ((box.word[0] == asked[0]) == right) return box;
        }
        throw std::runtime_error("there is no such box");
    }
    void Listen() { asked = child->LastSaid(); }
    void Feed(bool right) {
        // Bites are counted rather than looked for, since the log may still hold those of earlier
        // feedings.
        const auto bites = [&] { return std::ranges::count_if(app.LogLines(), IsBite); };
        const auto before = bites();
        child->Tap(Box(right).Centre());
        EXPECT_TRUE(child->WaitUntil([&] { return bites() > before; }, 1));
    }
    static bool IsBite(const std::string& line) { return Contains(line, "OnEndDrag"); }
    // A condition that never comes fails the expectation but does not stop the test; the time
    // waited is still handed back.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = child->Now();
        EXPECT_TRUE(child->WaitUntil(condition));
        return child->Now() - start;
    }

    HeadlessApp app;
    std::optional<Child> child;
    std::string asked;
};

TEST(HungryRobotTest, TheRobotKeepsItsTimings) {
    Diner diner("IMAGE_IMAGE_G");
    diner.Listen();
    diner.Feed(false);
    // The wrong box is away from its place until the robot has given it back, 3.1 after the bite.
    EXPECT_NEAR(diner.TimeUntil([&] { return diner.Boxes().size() == 3; }), 2.6 + 0.5, 0.15);
    diner.child->Wait(1);
    diner.Feed(true);
    EXPECT_EQ(diner.app.Sounds().back().name, "right_1");
    EXPECT_FLOAT_EQ(diner.app.Sounds().back().volume, 0.6f);
    // These waits are chained, each starting where the last one ended: candy 2 after the bite, new
    // boxes 2.1 after the candy, the next question 0.5 after the boxes, 4.6 in all.
    EXPECT_NEAR(diner.TimeUntil([&] { return diner.child->Candies() == 1; }), 2, kFrame);
    EXPECT_NEAR(diner.TimeUntil([&] { return diner.Boxes().size() == 3; }), 1.4 + 0.7, 2 * kFrame);
    const size_t said = diner.child->Said().size();
    EXPECT_NEAR(diner.TimeUntil([&] { return diner.child->Said().size() > said; }), 0.5, kFrame);
}

TEST(HungryRobotTest, TheMonsterSaysItsQuestionAndTakesNoBoxUntilItHasSpatOutAWrongOne) {
    // Two words make a deal of two boxes, so the full count in this test is 2 and not 3.
    Diner diner("SOUND_IMAGE_G", {{"word", "dog", "dog", "dog"}, {"word", "cat", "cat", "cat"}});
    ASSERT_EQ(diner.child->Said().size(), 1U);
    diner.Listen();
    diner.Feed(false);
    EXPECT_NEAR(diner.TimeUntil([&] { return diner.child->TimesHeard("wrong_") == 1; }), 1 + 1.5, 2 * kFrame);
    // Tapped just as the wrong sound starts. Both boxes still being there 2 later shows that the
    // tap was not taken; the Feed at the end shows that the same box is taken after that.
    diner.child->Tap(diner.Box(true).Centre());
    diner.child->Wait(2);
    EXPECT_EQ(diner.Boxes().size(), 2U);
    diner.Feed(true);
}

TEST(HungryRobotTest, ARightBoxThatCameSecondGoesBackToItsPlace) {
    for (const char* variant : {"IMAGE_PHONICS_G", "IMAGE_IMAGE_G"}) {
        SCOPED_TRACE(variant);
        Diner diner(variant);
        diner.Listen();
        // Kept before the first tap, so that the second tap goes to the place where the right box
        // stood at the start.
        const Shown right = diner.Box(true);
        diner.child->Tap(diner.Box(false).Centre());
        diner.child->Wait(0.2f);
        diner.child->Tap(right.Centre());
        diner.child->Wait(6);
        // One wrong sound, for the first box alone: the one tapped 0.2 later is neither judged nor
        // lost, and can still earn the candy below.
        EXPECT_EQ(diner.child->TimesHeard("wrong_"), 1);
        ASSERT_EQ(diner.Boxes().size(), 3U);
        diner.Feed(true);
        diner.TimeUntil([&] { return diner.child->Candies() == 1; });
    }
}

TEST(HungryRobotTest, TheRightLetterIsDealtFromAListOfMany) {
    std::vector<Entry> list{{"word", "dog", "dog", "dog"}};
    for (const std::string letter : {"b", "d", "f", "l", "m"}) {
        list.push_back({"phonics", letter, "letter_" + letter + "_lower"});
    }
    // If three of the five letters were dealt blindly, d would be among them with a chance of 3/5,
    // and under all eight seeds with 0.6 to the power of 8, about 1.7%. One seed alone would prove
    // little.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const Diner diner("IMAGE_PHONICS_G", list, seed);
        EXPECT_TRUE(Find(diner.Boxes(), "d")) << "seed " << seed;
    }
}

TEST(HungryRobotTest, ARoundThatCannotBeAskedOrAnsweredGoesByWithoutACandyAndTheGameStillEnds) {
    const std::vector<Entry> words{{"word", "dog", "dog", "dog"}, {"word", "cat", "cat", "cat"}};
    struct Case {
        const char* variant;
        Entry second;        ///< The only entry of the second list, which has nothing for the dog.
        std::string answer;  ///< What a box shows for the cat.
    };
    const std::vector<Case> cases{
        {"IMAGE_PHONICS_G", {"phonics", "c", "letter_c_lower", "p_c"}, "c"},
        {"IMAGE_IMAGE_G", {"question", "cat", "cat_2", "cat"}, "cat"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.variant);
        std::vector<Entry> list = words;
        list.push_back(each.second);
        Diner diner(each.variant, list);
        // Whichever round comes first, the cat's is the only one that is asked.
        ASSERT_TRUE(diner.app.WaitUntil([&] { return Find(diner.Boxes(), each.answer).has_value(); }, 5));
        diner.child->Tap(Find(diner.Boxes(), each.answer)->Centre());
        int candies = 0;
        EXPECT_TRUE(diner.app.WaitUntil(
            [&] {
                // Copied at each poll while the bar exists, so the last count is still known once
                // the lesson screen has replaced the game.
                if (TopBarManager::instance) candies = TopBarManager::instance->candyCount;
                return diner.app.AtLessonScreen();
            },
            20));
        // Two rounds, one candy: the cat's round earns it, and the dog's leaves the single log
        // line checked next.
        EXPECT_EQ(candies, 1);
        EXPECT_EQ(std::ranges::count_if(diner.app.LogLines(),
                                        [](const std::string& line) { return Contains(line, "without a candy"); }),
                  1);
    }
}

TEST(HungryRobotTest, ATeacherStaysOnARoundThatCannotBeMadeInEitherDirection) {
    Diner diner("TEXT_IMAGE_M",
                {{"word", "dog", "dog", "dog"}, {"word", "cat", "", "cat"}, {"word", "pig", "pig", "pig"}});
    const Ref<Count> count = Scenes::FindFirst<Count>();
    // An empty button name means that nothing is tapped, so the first step checks the round the
    // game starts in.
    const struct {
        const char* button;
        int round;
    } steps[] = {{"", 1}, {"Next", 2}, {"Next", 3}, {"Prev", 2}, {"Prev", 1}};
    for (const auto& step : steps) {
        if (*step.button) diner.app.TapPicture(step.button);
        // Long enough for a round that moves on by itself to show up as a wrong number.
        diner.child->Wait(5);
        EXPECT_EQ(count->count(), step.round) << "after " << step.button;
    }
}

TEST(HungryRobotTest, AfterAPauseOrAReplayTheTeachersRoundGoesOn) {
    Diner diner("TEXT_IMAGE_M");
    diner.Listen();
    diner.app.TapPicture("pause");
    // In the pause a tap makes the box say its word and no more; the three boxes counted after
    // play show that it was not fed to the robot.
    const Shown box = diner.Box(false);
    diner.child->Tap(box.Centre());
    EXPECT_EQ(diner.child->LastSaid(), box.word);
    diner.app.TapPicture("play");
    diner.child->Wait(1);
    EXPECT_EQ(diner.Boxes().size(), 3U);

    diner.Feed(true);
    diner.app.TapPicture("Replay");
    diner.child->Wait(3);
    EXPECT_EQ(diner.Boxes().size(), 3U);
    EXPECT_EQ(diner.child->Candies(), 0);
    // Listen ran once, before the pause, so this compares the replayed question with the very
    // first one.
    EXPECT_EQ(diner.child->LastSaid(), diner.asked);
}

}  // namespace
}  // namespace pemby
