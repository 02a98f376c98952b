/*
 * Runs the bubble-eating game without a screen and checks its timings, the order of its stream and
 * what a tap does. A test launches a scene, waits for bubbles to appear below the manager and taps
 * them directly, then follows the round number, the game state and the candies. The round number
 * rises when an answer has been counted, which is what the helpers wait for. Several tests use
 * lists of one to three words, where the stream has to wrap, shrink or take in extra words. Some
 * tests look at the question's windows and picture, and one lets the simulated player finish a
 * whole game.
 */
#include "games/catch/CatchFixture.h"
#include "games/catch/catch_top/Buttons.h"
#include "kit/rounds/TopBarManager.h"
#include "support/play/Child.h"

namespace pemby::CatchTop {
namespace {

using namespace testing;

class CatchTopTest : public CatchFixture {
protected:
    // Valid only once Launch has built the scene, as it follows the manager's static pointer.
    static GameManager& Game() { return *GameManager::inst; }
    static bool InPlay() { return Game().gameState() == GameState::PLAY; }
    std::vector<std::string> Stream(size_t count) { return NextNames<CatchObject>(Game(), count); }

    /// Eats it as soon as it is sent, and waits until the round is counted.
    void Eat(const std::string& name) {
        // Read before the tap, so that the wait below sees the rise even if other rounds came
        // earlier.
        const int round = Game().round;
        ItemNamed<CatchObject>(Game(), name).OnTap();
        TimeUntil([&] { return Game().round > round; });
    }
    void EatTheAnswer() { Eat(Game().RoundWord().name); }
};

TEST_F(CatchTopTest, ARoundKeepsItsTimingsAndGoesOnAfterItsNewestBubbleIsEaten) {
    Launch("*_CatchTop_WORD_IMAGE_G");
    // Searches backwards, so it finds the looping sound that started last and takes its start as
    // the zero of the timing.
    const double musicStart = std::ranges::find(app.Sounds().rbegin(), app.Sounds().rend(), true, &Heard::loop)->time;
    TimeUntil(InPlay);
    EXPECT_NEAR(Time::Unscaled() - musicStart, 1.4 + 2, 2 * kFrame);
    const std::string answer = Game().RoundWord().name;
    ItemNamed<CatchObject>(Game(), answer).OnTap();
    // The word is said 0.3 + 0.5 = 0.8 seconds after the tap.
    EXPECT_NEAR(TimeUntil([&] { return app.Sounds().back().name == answer; }), 0.3 + 0.5, kFrame);
    const float said = app.Sounds().back().length;
    // The round lasts as long as the spoken word and half a second more, so the length is taken
    // from the sound just heard and not fixed here.
    EXPECT_NEAR(TimeUntil([] { return Game().round == 1; }), said + 0.5, kFrame);
    TimeUntil([] { return TopBarManager::instance->candyCount == 1; });
    EXPECT_NEAR(TimeUntil(InPlay), 2, kFrame);
    // An eaten word is out of the stream for the rounds that follow.
    EXPECT_THAT(Stream(8), Each(Ne(answer)));
}

TEST_F(CatchTopTest, BubblesKeepTheirDistanceAndAShortListTakesExtrasUntilItHasFive) {
    Launch("*_CatchTop_WORD_IMAGE_G", {{"word", {"cat", "dog", "bus"}}, {"www", {"pig", "van", "box"}}});
    const Words list = Game().listShuffleWord;
    // Three words and two extras make five, so box is never reached and the sixth bubble starts
    // again at the first word.
    EXPECT_THAT(Stream(6), ElementsAre(list[0].name, list[1].name, list[2].name, "pig", "van", list[0].name));
    const GameObject& first = NextItem<CatchObject>(Game()).Object();
    const GameObject& second = NextItem<CatchObject>(Game()).Object();
    EXPECT_NEAR(second.Position().x - first.Position().x, 4.2, 0.1);
}

TEST_F(CatchTopTest, TheStreamWrapsWhenTheListShrinksBelowItsPlace) {
    Launch("*_CatchTop_STUDY_G", {{"word", {"cat", "dog"}}});
    Stream(5);
    // Held as a Ref, which turns empty when the bubble is gone; the wait below depends on that.
    Ref<CatchObject> last = NextItem<CatchObject>(Game());
    last->OnTap();
    TimeUntil([&] { return !last && InPlay(); });
    app.Step(2);
    EXPECT_NEAR(Game().Object().AllInChildren<CatchObject>().back()->Object().localPosition.x, 0, 0.2);
    // One of the two words has been eaten, so the list is down to one entry, and a place kept from
    // the longer list has to wrap back to it.
    EXPECT_THAT(Stream(2), Each(Game().listShuffleWord.at(0).name));
}

TEST_F(CatchTopTest, AStudyEndsWhenEveryWordIsEaten) {
    Launch("*_CatchTop_STUDY_G", {{"word", {"cat", "dog"}}});
    Eat("cat");
    Eat("dog");
    TimeUntil([] { return Game().gameState() == GameState::END; });
    EXPECT_NEAR(TimeUntil([&] { return app.Celebrating(); }), 2, kFrame);
}

TEST_F(CatchTopTest, AfterAWrongTapNothingIsEatenUntilTheQuestionReturns) {
    Launch("*_CatchTop_WORD_IMAGE_G", {{"word", {"cat", "dog"}}});
    // The right bubble is found before the wrong one is tapped, because it is tapped twice: once
    // while the player cannot eat, and again when it can. With two words in the list, the bubble
    // that follows it is the wrong one.
    CatchObject& right = ItemNamed<CatchObject>(Game(), Game().RoundWord().name);
    NextItem<CatchObject>(Game()).OnTap();
    right.OnTap();
    // Still in play, so the tap on the right bubble was ignored; the same tap is accepted below.
    EXPECT_TRUE(InPlay());
    TimeUntil([] { return Game().player->isReadyToEat; });
    right.OnTap();
    EXPECT_FALSE(InPlay());
}

TEST_F(CatchTopTest, AReplayAfterTheLastAnswerSaysTheLastWord) {
    Launch("*_CatchTop_SOUND_IMAGE_G", {{"word", {"cat"}}});
    EatTheAnswer();
    app.Wait(0.5f);
    // The only word has been eaten and the round number is already past it, yet the replay must
    // have a word to say.
    Game().quizSoundWindow->Object().Get<QuizWindow>()->OnTap();
    EXPECT_EQ(app.Sounds().back().name, "cat");
}

// The round's word cat is also among the extras. It must come once in a pass of two, not twice.
TEST_F(CatchTopTest, LastLettersNeverRepeatAnExtraWord) {
    Launch("*_CatchTop_BLANK_ALPHABET_E_G", {{"word", {"cat"}}, {"www", {"cat", "dog"}}});
    EXPECT_THAT(Stream(4), ElementsAre("dog", "cat", "dog", "cat"));
}

// Here the extra is the round's own word, and leaving it out as a repeat must not empty the
// stream.
TEST_F(CatchTopTest, ASingleExtraWordStillFlies) {
    Launch("*_CatchTop_BLANK_ALPHABET_E_G", {{"word", {"cat"}}, {"www", {"cat"}}});
    EXPECT_THAT(Stream(2), Each("cat"));
}

// Neither dog nor bus ends in t, so without cat itself in the stream the round could not be won.
TEST_F(CatchTopTest, ARoundWordFliesWhereTheExtraWordsLackItsLastLetter) {
    Launch("*_CatchTop_BLANK_ALPHABET_E_G", {{"word", {"cat"}}, {"www", {"dog", "bus"}}});
    EXPECT_THAT(Stream(3), testing::Contains("cat"));
    EatTheAnswer();
    TimeUntil([] { return Game().gameState() == GameState::END; });
}

TEST_F(CatchTopTest, ASecondPictureThatNoWordNamesFliesItself) {
    Launch("*_CatchTop_IMAGE_IMAGE_G", {{"word", {"cat", "bus"}}, {"wordB", {"dog", "bus"}}});
    TimeUntil(InPlay);
    // The order of the pictures is read from the game and not assumed. If bus is asked first, it
    // is eaten first, and the candy for dog is then the second.
    const int dogRound = Game().wordInfoB.at(0).name == "dog" ? 0 : 1;
    if (dogRound == 1) Eat("bus");
    Eat("dog");
    TimeUntil([&] { return TopBarManager::instance->candyCount == dogRound + 1; });
}

TEST_F(CatchTopTest, WithoutSecondPicturesEachWordAsksWithItsOwn) {
    const std::string scene = HeadlessApp::SceneLike("*_CatchTop_IMAGE_IMAGE_G");
    std::vector<Entry> list = HeadlessApp::WordListOf(scene);
    std::erase_if(list, [](const Entry& entry) { return entry.type == "wordB"; });
    app.ReplaceWordList(scene, list);
    app.Launch(scene);
    Child child(app, HeadlessApp::SettingsOf(scene), 300);
    try {
        PlayerEntry::Of("CatchTop")(child);
    } catch (const Child::Done&) {
    }
    EXPECT_TRUE(app.Celebrating());
    EXPECT_EQ(child.Candies(), child.CandyPlaces());
}

TEST_F(CatchTopTest, ThePictureOfTheQuestionStaysUpThroughAWrongTapAndTheAnswer) {
    Launch("*_CatchTop_IMAGE_IMAGE_G");
    TimeUntil(InPlay);
    const Word asked = Game().wordInfoB.at(0);
    // Looks through all the sprite renderers of the scene for the asked image, so it does not
    // matter which window is showing it.
    const auto pictureUp = [&] {
        return std::ranges::any_of(Scenes::FindAll<SpriteRenderer>(),
                                   [&](const SpriteRenderer* picture) { return picture->sprite == asked.image; });
    };
    const GameObject& letterWindow = Game().quizAlphabetWindow->Object();
    EXPECT_TRUE(pictureUp());
    EXPECT_NEAR(TimeUntil([&] { return letterWindow.ActiveSelf(); }), 0.5, kFrame);

    // Steps one frame at a time and counts those without the picture, so that even a single
    // frame's flicker between two windows is caught. The frame in which `done` comes true is not
    // counted.
    const auto expectPictureUpUntil = [&](const std::function<bool()>& done) {
        int framesWithout = 0;
        for (; !done(); app.Step()) framesWithout += !pictureUp();
        EXPECT_EQ(framesWithout, 0);
    };
    const auto other = [&](const Word& word) { return word.name != asked.name; };
    // A word other than the asked one makes this the wrong tap; the letter window must close at
    // once while the picture stays.
    ItemNamed<CatchObject>(Game(), std::ranges::find_if(Game().wordInfo, other)->name).OnTap();
    EXPECT_FALSE(letterWindow.ActiveSelf());
    EXPECT_TRUE(app.FindPicture(asked.image->name));
    expectPictureUpUntil([] { return Game().player->isReadyToEat; });

    ItemNamed<CatchObject>(Game(), asked.name).OnTap();
    // The answer window takes over from here, and the picture has to stay up until the round is
    // counted.
    TimeUntil([] { return Game().answerWindow->Object().ActiveSelf(); });
    EXPECT_FALSE(letterWindow.ActiveSelf());
    expectPictureUpUntil([] { return Game().round == 1; });
}

TEST_F(CatchTopTest, ATeacherCanAskAnEatenWordAgain) {
    Launch("*_CatchTop_*_M");
    EatTheAnswer();
    TimeUntil(InPlay);
    app.TapPicture("Prev");
    app.TapPicture("Prev");
    EXPECT_EQ(Game().round, 0);
    // Eat waits for the round to rise above 0 again, so this passes only if the word eaten before
    // comes back into the stream.
    EatTheAnswer();
}

}  // namespace
}  // namespace pemby::CatchTop
