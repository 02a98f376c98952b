/*
 * Runs the cook, magician and bird games without a screen and checks how a round is dealt, judged
 * and followed by the next. Unlike a player, a test may look behind the scene: Table reaches the
 * running game through its manager's instance to learn which box is right, while taps go through
 * the screen like a real finger. A usual test builds a Table, waits for the deal, taps a box and
 * compares times with the end of the last sound. Word lists built at the top steer what can be
 * dealt.
 */
#include <gmock/gmock.h>

#include "games/choice/sky_bird/StudyManager.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby::Olympics {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Names = std::vector<std::string>;

constexpr double kFrame = Time::kStep * 1.01;
// The pause between the end of a sound and what follows it, added in Due.
constexpr double kAfterSound = 0.5;
constexpr const char* kCook = "*_Cook_Shadow_G";
constexpr const char* kSkyBird = "*_SkyBird_IMAGE_IMAGE_G";

/// Each of `answers` in all three lists, asked for with the picture in `askedWith` where given.
std::vector<Entry> Parallel(const Names& answers, const Names& askedWith) {
    // Entry i of each list belongs to the same thing. With answers "dog", "duck" asked with "dog",
    // "dog", the question "duck" shows a dog. A filled `askedWith` needs a name for each answer;
    // no answers give an empty list, which makes Table keep the sample's.
    std::vector<Entry> list;
    for (size_t i = 0; i < answers.size(); ++i) {
        const std::string& name = answers[i];
        list.push_back({"question", name, askedWith.empty() ? name : askedWith[i], name});
        list.push_back({"answer", name, name, name});
        list.push_back({"word", name, name, name});
    }
    return list;
}

/// A letter with its own picture and sound, a sentence with the silhouette of its last word, or a word.
Entry Entered(const std::string& type, const std::string& name) {
    // "d" gets the picture "letter_d_lower" and the sound "p_d".
    if (name.size() == 1) return {type, name, fmt::format("letter_{}_lower", name), "p_" + name};
    if (Contains(name, " ")) {
        const std::string last = Split(name.substr(0, name.size() - 1), ' ').back();
        return {type, name, last + "_shadow", ToLower(ReplaceAll(name.substr(0, name.size() - 1), " ", "_"))};
    }
    return {type, name, name, name};
}

/// One of the games in front of a test, which may look behind its scenes.
class Table {
public:
    /// Without `answers` it keeps the sample's lists. Each answer is asked for with its own picture unless told.
    explicit Table(const std::string& pattern, const Names& answers = {}, const Names& askedWith = {})
        : Table(pattern, Parallel(answers, askedWith)) {}

    // The list has to be replaced before the launch, which starts the scene that reads it.
    Table(const std::string& pattern, const std::vector<Entry>& list) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        if (!list.empty()) app.ReplaceWordList(scene, list);
        app.Launch(scene);
    }
    ~Table() { EXPECT_THAT(app.TakeErrors(), IsEmpty()); }

    // These helpers follow the manager's instance at each call, so they need a launched scene and
    // speak of the one running now.
    static StudyManager& Study() { return *GameManager::instance->studyManager; }
    // In a scene of another game the cast throws, so this and Bird are for the bird's scenes.
    static SkyBird::StudyManager& Sky() { return dynamic_cast<SkyBird::StudyManager&>(Study()); }
    static SkyBird::BirdController& Bird() { return *Sky().birdController; }
    static Count& Counter() { return *GameManager::instance->count; }
    static int Candies() { return TopBarManager::instance->candyCount; }
    static std::string NameOf(int item) { return GameManager::instance->wordInfoExample().at(size_t(item)).name; }
    static std::string QuestionOf(int item) { return GameManager::instance->wordInfoQuestion().at(size_t(item)).name; }
    static bool Shows(size_t box) { return Study().example.at(box)->Object().ActiveSelf(); }

    // Compares the number each box carries with the answer of the current round. If no box
    // matches, the result is one past the last box, and the checked access in Tap throws.
    static size_t RightBox() {
        const auto isRight = [](const Ref<Example>& box) { return box->exampleNumber == Study().nowAnswer; };
        return size_t(std::ranges::find_if(Study().example, isRight) - Study().example.begin());
    }
    // The next box round the circle: with three boxes, 2 gives 0. It may be an empty one if fewer
    // words were dealt.
    static size_t WrongBox() { return (RightBox() + 1) % kBoxes; }

    /// The game time at which `condition` comes to hold.
    double When(const std::function<bool()>& condition) {
        // After 10 without success this notes a failure, yet the current time is still handed back
        // and the test goes on.
        EXPECT_TRUE(app.WaitUntil(condition, 10));
        return Time::Unscaled();
    }

    /// The words in the boxes, once all have come.
    Names AwaitDeal() {
        When([] { return Shows(0); });
        // The boxes come one after another, the third 0.6 after the first, so one showing does not
        // mean that all do.
        app.Wait(1);
        Names names;
        // Stops at the first hidden box, so a short deal gives a short list and an index in it is
        // also the number of the box.
        for (size_t box = 0; box < kBoxes && Shows(box); ++box)
            names.push_back(Study().example[box]->exampleText->text);
        return names;
    }

    /// The deal of the round that asks for `question`.
    Names DealFor(const std::string& question) {
        // Steps through the rounds from the first until the wanted question is up, and gives up
        // after the last one.
        for (int round = 1; QuestionOf(Study().nowAnswer) != question && round <= Counter().maxCount(); ++round) {
            Counter().SetCount(round);
        }
        // Deals the round afresh, so calling this repeatedly gives a new deal each time. The two
        // steps let the old boxes go, which AwaitDeal could otherwise take for the new ones.
        Counter().ReplayCount();
        app.Step(2);
        return AwaitDeal();
    }

    void Tap(size_t box) { app.Tap(Child::At(Study().example.at(box)->Object().Position())); }

    Heard LastWord() const {
        // Searches from the newest sound back, skipping the built-in ones. Some word must have
        // been spoken already, as the result is used unchecked.
        return *std::find_if(app.Sounds().rbegin(), app.Sounds().rend(), [](const Heard& s) { return !s.builtIn; });
    }
    Heard LastEffect(std::string_view name) const {
        const auto found = std::find_if(app.Sounds().rbegin(), app.Sounds().rend(),
                                        [&](const Heard& sound) { return sound.name.starts_with(name); });
        // Without a match this is an empty Heard, not an error.
        return found == app.Sounds().rend() ? Heard{} : *found;
    }

    HeadlessApp app;
};

// A sound started at 10 that lasts 1.2 makes the next event due at 11.7.
double Due(const Heard& sound) {
    return sound.time + sound.length + kAfterSound;
}

// Listed in the order of the scene's animators, so the tests compare them by place.
Names FriendsStates() {
    Names states;
    for (const Ref<Animator>& character : Table::Sky().charactorAnimator) states.push_back(character->State());
    return states;
}

TEST(StudyTest, ABoxIsJudgedOnceItHasSpokenAndOnlyAChildsRoundMovesOn) {
    for (const char* scene : {kCook, "*_Cook_*_M", "*_Magician_EveryBody_TEXT_G", "*_Magician_*_M"}) {
        SCOPED_TRACE(scene);
        Table table(scene);
        const double first = table.When([] { return Table::Shows(0); });
        EXPECT_NEAR(table.When([] { return Table::Shows(2); }) - first, 0.6, 2 * kFrame);

        table.Tap(Table::RightBox());
        // Follows the first tap at once, while the right box is still speaking. Had it been taken,
        // the last word would be the wrong box's.
        table.Tap(Table::WrongBox());
        const Heard word = table.LastWord();
        EXPECT_EQ(word.name, Table::NameOf(Table::Study().nowAnswer)) << "the second tap is locked out";
        EXPECT_NEAR(table.When([] { return Table::Candies() == 1; }), Due(word), 2 * kFrame);

        const bool movesOn = table.app.WaitUntil([] { return Table::Counter().count() == 2; }, 8);
        // Exactly one of the two has to hold: the round moves on by itself, or the scene is a
        // teacher's and stays where it is.
        EXPECT_NE(movesOn, GameManager::instance->isMatarial);
        if (movesOn) {
            EXPECT_NEAR(Time::Unscaled(), Due(table.LastEffect("cheer")), 2 * kFrame);
        }
    }
}

TEST(StudyTest, TapsAfterTheRightAnswerOnlySayTheirWord) {
    for (const char* scene : {kCook, "*_Magician_EveryBody_IMAGE_G", kSkyBird}) {
        SCOPED_TRACE(scene);
        Table table(scene);
        const Names names = table.AwaitDeal();
        table.Tap(Table::RightBox());
        table.When([] { return Table::Candies() == 1; });
        // For the bird, the first comes during its flight and the second during the sound.
        for (const float wait : {0.2f, 1.1f}) {
            // The waits add up: the taps come about 0.2 and 1.3 after the candy. The bird's flight
            // takes 1, so they fall on either side of its landing.
            table.app.Wait(wait);
            table.Tap(Table::WrongBox());
            EXPECT_EQ(table.LastWord().name, names.at(Table::WrongBox()));
        }
        table.When([] { return Table::Counter().count() == 2; });
        EXPECT_EQ(Table::Candies(), 1);
    }
}

TEST(StudyTest, DuringThePauseABoxOnlySaysItsWord) {
    Table table("*_Cook_*_M");
    const Names names = table.AwaitDeal();
    table.app.TapPicture("pause");
    EXPECT_EQ(GameManager::instance->gameState, GameState::REVIEW);
    table.Tap(Table::RightBox());
    EXPECT_EQ(table.LastWord().name, names.at(Table::RightBox()));
    table.app.TapPicture("play");
    // Gives a tap made in the pause the time to be judged late; no candy may come of it. The same
    // box tapped again then counts.
    table.app.Wait(3);
    EXPECT_EQ(Table::Candies(), 0);
    table.Tap(Table::RightBox());
    table.When([] { return Table::Candies() == 1; });
}

TEST(StudyTest, ABoxOfTheRoundBeforeTakesNoTap) {
    Table table(kSkyBird);
    table.AwaitDeal();
    Table::Counter().NextCount();
    // Called directly and not through a tap, so that no step passes between the change of round
    // and the click. The box is then still the one of the round before.
    Table::Study().OnClickExample(*Table::Study().example[0]);
    table.app.Step(2);
    EXPECT_EQ(table.AwaitDeal().size(), 3u);
}

TEST(StudyTest, NothingThatCouldBeMistakenForTheAnswerIsDealtEvenIfBoxesStayEmpty) {
    struct Case {
        const char* scene;
        Names answers;
        Names askedWith;
        Names dealtForDog;
    };
    // What is left out and why: a duck asked with the dog's picture, a second box with the same
    // word, and, where letters are asked, words that share the d. Cat and cake share a letter but
    // may both be dealt, as neither answers "d".
    const std::vector<Case> cases{
        {kCook, {"dog", "duck", "cat", "pig"}, {"dog", "dog", "cat", "pig"}, {"dog", "cat", "pig"}},
        {kCook, {"dog", "cat", "cat", "cat"}, {}, {"dog", "cat"}},
        {"*_Magician_EveryBody_IMAGE_G", {"dog", "dog", "dog"}, {}, {"dog"}},
        {"*_Magician_Letter_To_Pic_IMAGE_G", {"dog", "duck", "door", "cat", "cake"}, {}, {"dog", "cat", "cake"}},
        {"*_SkyBird_PHONICS_IMAGE_G", {"dog", "duck", "door", "cat"}, {}, {"dog", "cat"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        Table table(each.scene, each.answers, each.askedWith);
        // Deals vary, so each case is dealt six times, and the order of the boxes does not count.
        for (int deal = 0; deal < 6; ++deal)
            EXPECT_THAT(table.DealFor("dog"), testing::UnorderedElementsAreArray(each.dealtForDog));
    }
}

TEST(StudyTest, AListOutOfStepWithTheOtherTwoStillDealsAndShowsWhatAnswersTheQuestion) {
    struct Case {
        const char* scene;
        const char* how;
        Names questions, answers, words;
        std::string right;   ///< In the box that is judged right, when the first question is asked.
        std::string solved;  ///< The picture that the question then turns into.
    };
    // In each case one list no longer matches the others entry by entry. With the answers turned,
    // the first question "dog" stands beside the answer "cat", and the box judged right must still
    // be "dog". A renamed answer "fox" answers nothing, so the word list supplies the right one.
    const std::vector<Case> cases{
        {kCook,
         "the answers turned",
         {"dog", "cat", "pig"},
         {"cat", "pig", "dog"},
         {"dog", "cat", "pig"},
         "dog",
         "dog"},
        {kCook, "an answer renamed", {"dog", "cat", "pig"}, {"fox", "cat", "pig"}, {"dog", "cat", "pig"}, "dog", "dog"},
        {"*_Magician_EveryBody_IMAGE_G",
         "the words turned",
         {"dog", "cat", "pig"},
         {"dog", "cat", "pig"},
         {"cat", "pig", "dog"},
         "dog",
         "dog"},
        {"*_Cook_Letter_G",
         "letters asked, the answers turned",
         {"d", "c", "p"},
         {"cat", "pig", "dog"},
         {"dog", "cat", "pig"},
         "dog",
         "dog"},
        {"*_Cook_Sentence_G",
         "sentences asked, an answer renamed",
         {"I like corn.", "I like bread.", "I like cheese."},
         {"fox", "bread", "cheese"},
         {"corn", "bread", "cheese"},
         "corn",
         "corn"},
        {"*_SkyBird_IMAGE_PHONICS_G",
         "letters offered, turned",
         {"pig", "dog", "cat"},
         {"d", "c", "p"},
         {"pig", "dog", "cat"},
         "p",
         "pig"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", each.scene, each.how));
        std::vector<Entry> list;
        // Adds the three lists one after another, each under its own type, with pictures and
        // sounds derived from the names.
        for (const auto& [type, names] :
             {std::pair{"question", each.questions}, {"answer", each.answers}, {"word", each.words}}) {
            for (const std::string& name : names) list.push_back(Entered(type, name));
        }
        Table table(each.scene, list);
        const Names dealt = table.DealFor(each.questions.front());
        EXPECT_THAT(dealt, testing::Not(testing::Contains("fox")));
        const size_t right = Table::RightBox();
        // The words were read from the first box on, so the number of the right box is also its
        // place in this list.
        EXPECT_EQ(dealt.at(right), each.right);

        table.Tap(right);
        table.When([] { return Table::Candies() == 1; });
        EXPECT_EQ(Table::Study().quizImage->sprite->name, each.solved);
    }
}

TEST(StudyTest, AQuestionListedTwiceStillAsksWhatItsRoundJudgesRight) {
    for (const char* pattern : {kCook, "*_Cook_Letter_G", "*_Cook_Sentence_G", "*_Magician_EveryBody_TEXT_G",
                                "*_Magician_Letter_To_Pic_IMAGE_G", kSkyBird, "*_SkyBird_PHONICS_IMAGE_G"}) {
        SCOPED_TRACE(pattern);
        const std::string scene = HeadlessApp::SceneLike(pattern);
        std::vector<Entry> list = HeadlessApp::WordListOf(scene);
        const auto first = std::ranges::find(list, "question", &Entry::type);
        // Doubling the first question makes that list one longer than the others, so from there on
        // its entries no longer stand level with their answers.
        list.insert(first, *first);
        Table table(scene, list);
        Child child(table.app, HeadlessApp::SettingsOf(scene), 300);
        child.NoteMistake();
        try {
            // Plays the whole lesson as a child would. Done is an accepted way to end it, while
            // any other exception is noted as a failure, and the checks below still run.
            PlayerEntry::Of(child.lesson.game)(child);
        } catch (const Child::Done&) {
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
        }
        EXPECT_TRUE(table.app.Celebrating());
        EXPECT_EQ(child.TimesHeard("wrong_"), 0) << "a right answer judged wrong";
    }
}

TEST(MagicianTest, MoreThanThreeCandidatesStillFillTheBoxes) {
    Table table("*_Magician_Letter_To_Pic_IMAGE_G", {"dog", "cat", "pig", "fish", "goat", "hat"});
    // Does not match "dog", so the deal must hold the right word exactly once and two others from
    // the five.
    const auto other = AnyOf("cat", "pig", "fish", "goat", "hat");
    EXPECT_THAT(table.DealFor("dog"), UnorderedElementsAre("dog", other, other));
}

TEST(MagicianTest, TheBoxesWaitForASpokenQuestion) {
    Table table("*_Magician_EveryBody_SOUND_G");
    // The sound being set on a box marks the moment of the deal, well before the box shows: the
    // question starts 0.45 later, and the boxes wait until it has been spoken.
    const double dealt = table.When([] { return Table::Study().example[0]->exampleAudio != nullptr; });
    const double shown = table.When([] { return Table::Shows(0); });
    EXPECT_NEAR(table.LastWord().time - dealt, 0.45, 2 * kFrame);
    EXPECT_NEAR(shown, Due(table.LastWord()), 2 * kFrame);
    // The green share stands for the whole colour: 0 keeps the picture dark until the right answer
    // turns it to 1.
    EXPECT_EQ(Table::Study().quizImage->color.g, 0);

    table.AwaitDeal();
    table.Tap(Table::RightBox());
    table.When([] { return Table::Candies() == 1; });
    EXPECT_EQ(Table::Study().quizImage->color.g, 1);
}

TEST(SkyBirdTest, TheBirdHaltsAtATapAndThenFliesToTheRightBoxInASecond) {
    Table table("*_SkyBird_*_M");
    const double shown = table.When([] { return Table::Shows(0); });
    EXPECT_NEAR(shown, Due(table.LastWord()), 2 * kFrame);
    table.AwaitDeal();
    const size_t box = Table::RightBox();
    const GameObject& bird = *Table::Bird().birdTransform;
    table.Tap(box);
    // Where the bird stands right after the tap. It must not have moved when the candy comes; the
    // flight starts then and lasts 1.
    const float halt = bird.Position().x;
    const double judged = table.When([] { return Table::Candies() == 1; });
    EXPECT_EQ(bird.Position().x, halt);

    EXPECT_NEAR(table.When([] { return Table::Bird().birdAnimator->State() == "success"; }) - judged, 1, 2 * kFrame);
    const bool fromLeft = halt < Table::Bird().failPosition.at(box).x;
    // The first three places are for arriving from the left, the next three for arriving from the
    // right, so box 1 reached from the right uses place 4.
    EXPECT_NEAR(bird.Position().x, Table::Bird().successPosition.at(fromLeft ? box : box + 3).x, 1e-3);
    // One row for each right box, one column for each friend. The friend at the box succeeds and
    // the others envy it, some turned towards it.
    const std::array<Names, kBoxes> reactions{
        {{"success", "envy(right)", "envy"}, {"envy", "success", "envy"}, {"envy", "envy(left)", "success"}}};
    EXPECT_EQ(FriendsStates(), reactions.at(box));

    table.app.Wait(3);
    EXPECT_THAT(FriendsStates(), ElementsAre("idle", "idle", "idle"));
    EXPECT_EQ(Table::Counter().count(), 1);
}

TEST(SkyBirdTest, AfterAWrongBoxItPatrolsAgainUnlessAnotherIsTappedMeanwhile) {
    Table table(kSkyBird);
    table.AwaitDeal();
    const Animator& bird = *Table::Bird().birdAnimator;
    const double failLength = bird.Length("fail");
    table.Tap(Table::WrongBox());
    const double failed = table.When([&] { return bird.State() == "fail"; });
    // The fail animation plays to its end, and 0.5 later the bird is idle again.
    EXPECT_NEAR(table.When([&] { return bird.State() == "idle"; }) - failed, failLength + 0.5, 3 * kFrame);
    EXPECT_THAT(FriendsStates(), ElementsAre("nervous", "nervous", "nervous"));

    table.Tap(Table::WrongBox());
    // Late in the second failure but before it ends, so the right box is tapped while the bird is
    // still busy. The next round shows that the tap was kept.
    table.When([&] { return bird.State() == "fail" && bird.NormalizedTime() > 0.7f; });
    table.Tap(Table::RightBox());
    table.When([] { return Table::Counter().count() == 2; });
}

}  // namespace
}  // namespace pemby::Olympics
