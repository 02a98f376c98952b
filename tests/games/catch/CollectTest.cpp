/*
 * Plays the Collect lessons through simulated drags and taps and checks where the items lie, the
 * round state, the candies and the timing. A test launches a scene, waits for PLAY, drags items by
 * screen position and taps OK, then reads the results straight from the game's singleton and its
 * fence. An item moves between the fence's collected and ready lists, and both lists have a row of
 * slots that their items must match by index. Several tests call SetGame to deal a round again
 * without playing it through.
 */
#include "games/catch/CatchFixture.h"
#include "games/catch/collect/Fence.h"
#include "games/catch/collect/GameManager.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/draw/Camera.h"

namespace pemby::Collect {
namespace {

using namespace testing;

class CollectTest : public CatchFixture {
protected:
    static GameManager& Game() { return *GameManager::inst; }
    static Fence& Pen() { return *Game().fence; }
    static bool InPlay() { return Game().gameState() == GameState::PLAY; }
    static Vec2 At(const GameObject& object) { return Screen::ToScreen(object.Position()); }
    static Vec2 PenMiddle() { return At(*Pen().fenceMove); }

    void Begin(const std::string& pattern, const std::vector<List>& lists = {}) {
        Launch(pattern, lists);
        TimeUntil(InPlay);
    }
    // Waits 0.6 s after the drop, because callers compare positions with the slots right
    // afterwards.
    void Carry(const CollectObject& item, Vec2 to) {
        app.Drag(At(item.Object()), to);
        app.Wait(0.6f);
    }
    /// Carries every item to its side of the fence, and presses OK.
    void HandInTheAnswer() {
        // FirstAmiss is asked anew after each drag, and null ends the loop. The sign of x tells
        // the side: an item left of zero is still outside and goes to the pen, while one at zero
        // or beyond goes out to (-5, 1).
        while (const CollectObject* item = Game().FirstAmiss()) {
            Carry(*item, item->Object().Position().x < 0 ? PenMiddle() : Screen::ToScreen({-5, 1}));
        }
        app.TapPicture("ok");
    }
    static bool HasEnded() { return Game().gameState() == GameState::END; }
    static void ExpectAllOnTheirSlots() {
        // Pairs items with slots by index. A list longer than its row of slots makes at() throw,
        // and spare slots are not looked at.
        const auto check = [](const Fence::ItemList& items, const std::vector<Ref<GameObject>>& slots) {
            for (size_t i = 0; i < items.size(); ++i) {
                EXPECT_LT(Distance(items[i]->Object().Position(), slots.at(i)->Position()), 0.01f) << i;
            }
        };
        check(Pen().listCollectObject, Pen().listSortPosition);
        check(Pen().listReadyObject, Pen().listStartPosition);
        // Ten items are dealt, so a sum other than ten means that one was lost or listed twice.
        EXPECT_EQ(Pen().listCollectObject.size() + Pen().listReadyObject.size(), 10U);
    }
};

TEST_F(CollectTest, RoundsAndTheEndKeepTheirTimings) {
    Launch("*_Collect_SOUND_MIXLIST_G", {{"word", {"cat", "dog"}}, {"_word", {"cat", "dog", "pig"}}});
    // Waits for the deal first, so that the 0.2 s below is measured from the items' appearance and
    // not from the launch.
    TimeUntil([] { return !Game().listObject.empty(); });
    for (const int round : {0, 1}) {
        EXPECT_NEAR(TimeUntil(InPlay), 0.2, kFrame);
        const std::string asked = Game().wordInfo.at(size_t(round)).name;
        // OK with an empty pen must leave the round in play.
        app.TapPicture("ok");
        EXPECT_TRUE(InPlay());
        app.Drag(app.FindPicture(asked)->Centre(), PenMiddle());
        app.TapPicture("ok");
        // Searches from the newest sound backwards, since the same word may have been heard
        // earlier. Its start time is the base for the candy: a word of 0.8 s earns it 1.3 s after
        // it began.
        const Heard said = *std::ranges::find(app.Sounds().rbegin(), app.Sounds().rend(), asked, &Heard::name);
        TimeUntil([&] { return TopBarManager::instance->candyCount > round; });
        EXPECT_NEAR(Time::Unscaled() - said.time, said.length + 0.5, kFrame);
        if (round == 0) {
            EXPECT_NEAR(TimeUntil([] { return Game().round == 1; }), 2, kFrame);
        }
    }
    EXPECT_NEAR(TimeUntil([] { return Game().listObject.empty(); }), 0.5, kFrame);
    EXPECT_NEAR(TimeUntil([&] { return app.Celebrating(); }), 2, 2 * kFrame);
}

TEST_F(CollectTest, RowsCloseUpAndAnItemThatComesBackOutGoesLast) {
    Begin("*_Collect_IMAGE_IMAGE_G");
    // A copy, because the fence's own list changes with the drags that follow.
    const Fence::ItemList dealt = Pen().listReadyObject;
    Carry(*dealt[2], PenMiddle());
    Carry(*dealt[0], PenMiddle());
    Carry(*dealt[5], Screen::ToScreen({-5, 1}));
    // The pen keeps the order of arrival, 2 then 0, not that of the deal. Item 5 was dropped
    // outside and so does not count.
    EXPECT_TRUE(Pen().listCollectObject == (Fence::ItemList{dealt[2], dealt[0]}));
    ExpectAllOnTheirSlots();
    Carry(*dealt[2], Screen::ToScreen({-5, 1}));
    EXPECT_TRUE(Pen().listReadyObject.back() == dealt[2]);
    ExpectAllOnTheirSlots();
}

TEST_F(CollectTest, AnItemLetGoInTheFrameInWhichItReachesThePenStaysThere) {
    Begin("*_Collect_IMAGE_IMAGE_G");
    const Vec2 from = At(Pen().listReadyObject[0]->Object());
    app.Press(from);
    app.MoveTo(from + Vec2{40, 0}, 0.1f);
    // Both inputs are sent without a frame between them, so the item has had no update over the
    // pen before it is let go.
    Input::Send(PointerInput{PointerInput::Phase::Move, PenMiddle()});
    Input::Send(PointerInput{PointerInput::Phase::Up, PenMiddle()});
    app.Wait(1);
    EXPECT_EQ(Pen().listCollectObject.size(), 1U);
    ExpectAllOnTheirSlots();
}

TEST_F(CollectTest, ATeachersStepListsEveryItemOnceAndNeverPensTheRightNumber) {
    Begin("*_Collect_COUNT_M");
    for (int step = 0; step < 30; ++step) {
        app.TapPicture("Replay");
        app.Wait(0.7f);
        ExpectAllOnTheirSlots();
        // Fails if the pen is empty or if it already holds the right number.
        EXPECT_FALSE(Pen().listCollectObject.empty() || Game().CheckAnswer());
    }
}

TEST_F(CollectTest, ATeachersStepDropsTheAnswerThatIsBeingSaid) {
    Begin("*_Collect_COUNT_M");
    while (const CollectObject* item = Game().FirstAmiss()) {
        Carry(*item, item->Object().Position().x < 0 ? PenMiddle() : Screen::ToScreen({-5, 1}));
    }
    app.TapPicture("ok");
    ASSERT_FALSE(InPlay());
    app.TapPicture("Next");
    // Long enough for the answer under way to have finished. Had it survived the step, it would
    // have moved the round on once more, to 2.
    app.Wait(8);
    EXPECT_EQ(Game().round, 1);
}

TEST_F(CollectTest, TheOtherPictureOfTheWordAskedForIsAlwaysDealt) {
    const std::vector<std::string> names{"cat", "dog", "pig", "bus", "van", "sun", "box", "hen", "jet", "net"};
    Begin("*_Collect_IMAGE_OTHERIMAGE_G", {{"word", names}, {"_word", names}});
    // Fifty deals take each of the ten rounds five times, since a single lucky deal would prove
    // little. CheckAnswer on an untouched pen is true only if nothing dealt belongs in it.
    for (int i = 0; i < 50; ++i) {
        Game().SetGame(i % 10);
        EXPECT_FALSE(Game().CheckAnswer()) << "an empty pen is right in round " << i % 10;
    }
}

TEST_F(CollectTest, ANumberWithoutASoundStillEarnsItsCandy) {
    Begin("*_Collect_ADD_G");
    Game().subWordInfo.clear();
    // The number is read once, and the first ready item is taken each time because the list closes
    // up: a name of "3" gives three drags.
    for (int left = std::stoi(Game().wordInfo[0].name); left > 0; --left) Carry(*Pen().listReadyObject[0], PenMiddle());
    app.TapPicture("ok");
    TimeUntil([] { return TopBarManager::instance->candyCount == 1; });
}

TEST_F(CollectTest, TheGameEndsAfterTheLastWordThoughSentencesAreLeft) {
    const std::string scene = HeadlessApp::SceneLike("*_Collect_SENTENCE_IMAGE_G");
    // Two sentences but one word: the game has to end after one candy, so its length follows the
    // words.
    app.ReplaceWordList(scene, {{"_Sentence", "I see a cat.", "", "cat"},
                                {"_Sentence", "I see a dog.", "", "dog"},
                                {"word", "I see a cat.", "cat", "cat"}});
    app.Launch(scene);
    TimeUntil(InPlay);
    HandInTheAnswer();
    TimeUntil(HasEnded);
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
    EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
}

TEST_F(CollectTest, ALetterThatNoWordAnswersGoesByWithoutACandy) {
    // No word begins with x, so that round cannot be asked. It leaves one log line and the candy
    // count at 1.
    Begin("*_Collect_P_IMAGE_G", {{"word", {"cat", "dog"}}, {"phonics", {"c", "x"}}});
    HandInTheAnswer();
    TimeUntil(HasEnded);
    EXPECT_EQ(TopBarManager::instance->candyCount, 1);
    EXPECT_EQ(std::ranges::count_if(app.LogLines(), [](const std::string& line) { return Contains(line, "goes by"); }),
              1);
}

TEST_F(CollectTest, AWordThatTheSecondListLacksIsDealtItself) {
    // The second list lacks dog, so the round that asks for it has an answer only if the word
    // itself is dealt.
    Begin("*_Collect_TEXT_MIXLIST_G", {{"word", {"cat", "dog"}}, {"_word", {"cat", "pig"}}});
    for (const int round : {0, 1}) {
        Game().SetGame(round);
        EXPECT_FALSE(Game().CheckAnswer()) << "an empty pen is right in round " << round;
    }
}

TEST_F(CollectTest, AWordWithoutASoundOfItsOwnIsAskedWithItsName) {
    Begin("*_Collect_SOUND_MATCHIMAGE_G", {{"word", {"cat"}}, {"_sound", {"dog"}}});
    EXPECT_THAT(app.Sounds(), testing::Contains(Field(&Heard::name, "cat")));
}

/// A scene whose ten items are drawn from more words than that, and the second list that it asks with.
struct ManyWords {
    std::string name;
    const char* scene;
    const char* type;
    std::vector<std::string> names;
};

// googletest finds this by argument-dependent lookup and prints the scene in failure messages.
void PrintTo(const ManyWords& lesson, std::ostream* out) {
    *out << lesson.scene;
}

class ManyWordsTest : public CollectTest, public WithParamInterface<ManyWords> {};

TEST_P(ManyWordsTest, AlwaysDealTheAnswer) {
    const std::vector<std::string> words{"cat", "dog", "pig", "bus", "van", "sun",
                                         "box", "hen", "jet", "net", "fox", "hat"};
    Begin(GetParam().scene, {{"word", words}, {GetParam().type, GetParam().names}});
    ASSERT_EQ(Game().wordInfo.size(), words.size());
    // Twenty deals for each of rounds 0 to 2, one round for each name in the second list. With
    // twelve words for ten items, a careless draw could leave the answer out.
    for (int i = 0; i < 60; ++i) {
        Game().SetGame(i % 3);
        EXPECT_FALSE(Game().CheckAnswer()) << "an empty pen is right in round " << i % 3;
    }
}

INSTANTIATE_TEST_SUITE_P(, ManyWordsTest,
                         Values(ManyWords{"Alphabet", "*_Collect_ALPHABET_G", "_word", {"cat", "dog", "pig"}},
                                ManyWords{"Letter", "*_Collect_P_IMAGE_G", "phonics", {"c", "d", "-at"}}),
                         [](const TestParamInfo<ManyWords>& info) { return info.param.name; });

}  // namespace
}  // namespace pemby::Collect
