/*
 * Plays lessons of two choice games in a headless app and checks what a player hears and sees.
 * ThemedGame launches a scene, optionally with its own word list, and puts a Child on it to tap
 * and listen; a subclass for each game finds the right picture or card. Those helpers read the
 * running game through its static inst, so a lesson must be launched first. Timings run between
 * taps, sounds and candies, so moving a tap or a wait changes what is measured.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "games/choice/matching_season/GameManager.h"
#include "games/choice/sentence_builder/GameManager.h"
#include "games/choice/sentence_builder/Objects.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

using testing::SizeIs;

// One time step plus a hundredth, so an event may land one frame off its due time despite
// rounding.
constexpr double kFrame = Time::kStep * 1.01;

class ThemedGame : public testing::Test {
protected:
    /// Each word is both a "word" and a "_word" entry. Without any it keeps the sample's list.
    void Launch(const std::string& pattern, const std::vector<std::string>& words = {}) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        std::vector<Entry> entries;
        for (const char* type : {"word", "_word"}) {
            for (const std::string& word : words) entries.push_back({type, word, word, word});
        }
        if (!words.empty()) app.ReplaceWordList(scene, entries);
        app.Launch(scene);
        child.emplace(app, HeadlessApp::SettingsOf(scene), 300);
    }

    /// Waits for the lesson's next word or sentence.
    Heard NextSaid() {
        // The count is taken first, so only something said after this call ends the wait. A word
        // already spoken on a tap has to be fetched with LastSaid instead.
        const size_t before = child->Said().size();
        EXPECT_TRUE(child->WaitUntil([&] { return child->Said().size() > before; }));
        return LastSaid();
    }

    Heard LastSaid() {
        return *std::find_if(app.Sounds().rbegin(), app.Sounds().rend(), [](const Heard& one) { return !one.builtIn; });
    }

    static double EndOf(const Heard& sound) { return sound.time + sound.length; }

    HeadlessApp app;
    std::optional<Child> child;
};

class MatchingSeasonTest : public ThemedGame {
protected:
    static matchingSeason::GameManager& Game() { return *matchingSeason::GameManager::inst; }

    /// Returns when the finger went down.
    double TapAnswer() {
        // The first text on screen is the word asked for. Its index in returnWordArray is also
        // used for windowImages, so both must keep the same order.
        const std::string asked = child->Texts().at(0).word;
        const auto place =
            std::ranges::find(Game().returnWordArray, asked, &Word::name) - Game().returnWordArray.begin();
        child->Press(Child::At(Game().windowImages.at(size_t(place))->Position()));
        const double pressed = child->Now();
        child->Release();
        return pressed;
    }
};

// Follows one round: the sentence comes 0.5 s after the tap, the candy 0.5 s after the sentence
// ends, and the next word 4.2 s after the candy (2.4 + 0.5 + 1.3).
TEST_F(MatchingSeasonTest, ARoundKeepsItsTimings) {
    Launch("*_matchingSeason_SEASON_G");
    NextSaid();
    const double tapped = TapAnswer();
    const Heard sentence = NextSaid();
    EXPECT_NEAR(sentence.time - tapped, 0.5, kFrame);
    EXPECT_EQ(Game().correctWindowImage->Position(), Game().window->Position());
    child->WaitUntil([&] { return child->Candies() == 1; });
    const double candy = child->Now();
    EXPECT_NEAR(candy - EndOf(sentence), 0.5, kFrame);
    EXPECT_EQ(Game().curtainSprite->Object().localPosition, Game().kCurtainUp);

    // This tap falls right after the candy. If it counted, a sentence would follow about 0.5 s
    // later instead of 4.2 s, and correctWindowImage would hold a picture.
    TapAnswer();
    EXPECT_NEAR(NextSaid().time - candy, 2.4 + 0.5 + 1.3, kFrame) << "a tap between rounds does nothing";
    EXPECT_FALSE(Game().correctWindowImage);
}

// A match at the very start does not count: "clue_run_lion" has "lion" at index 9 and yields
// AnimalsListImages[1], while plain "lion" has it at index 0 and leaves no sprite.
TEST_F(MatchingSeasonTest, TheAnimalIsFoundAnywhereInThePictureNameButAtItsStart) {
    const std::string scene = HeadlessApp::SceneLike("*_matchingSeason_CANDO_G");
    for (const std::string picture : {"clue_run_lion", "lion"}) {
        app.ReplaceWordList(scene, {{"word", "run", picture, "run"}});
        app.Launch(scene);
        app.Wait(2);
        EXPECT_EQ(Game().playerSprite->sprite, picture == "lion" ? nullptr : Game().AnimalsListImages[1]);
        app.TapPicture("back");
        ASSERT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }));
    }
}

TEST_F(MatchingSeasonTest, FewerWordsThanWindowsCanStillBeAnswered) {
    Launch("*_matchingSeason_MART_G", {"cat", "dog"});
    NextSaid();
    child->Tap(Find(child->Pictures(Child::Area({0, -2.5f}, {18, 1})), child->LastSaid()).value().Centre());
    EXPECT_TRUE(child->WaitUntil([&] { return child->Candies() == 1; }));
}

TEST_F(MatchingSeasonTest, ATeacherMayAnswerTwiceAndMoveOnAtAnyMoment) {
    Launch("*_matchingSeason_*_M");
    NextSaid();
    TapAnswer();
    const Ref<GameObject> first = Game().correctWindowImage;
    child->WaitUntil([&] { return Game().gameState() == GameState::PLAY; });
    TapAnswer();
    EXPECT_FALSE(first) << "the frame holds one picture";

    // Next comes straight after the second answer, with no wait for its sentence. If that sentence
    // were left over, it would be heard next and its name would not match the word shown.
    app.TapPicture("Next");
    const Heard next = NextSaid();
    EXPECT_EQ(next.name, child->Texts().at(0).word) << "the new round's sentence must not give its word away";
}

class SentenceBuilderTest : public ThemedGame {
protected:
    static SentenceBuilder::GameManager& Game() { return *SentenceBuilder::GameManager::inst; }

    static GameObject& Card(bool right) {
        return **std::ranges::find_if(Game().answerObject, [&](const Ref<GameObject>& card) {
            return Game().CheckAnswer(card->Get<SentenceBuilder::AnswerObject>()->word()) == right;
        });
    }

    void Tap(const GameObject& card) { child->Tap(Child::At(card.Position())); }
    std::vector<Shown> Cards() const { return child->Texts(Child::Area({0, -2.85f}, {18, 1})); }
};

// A wrong card says its word at once and the wrong_ sound follows 0.5 s after that word ends. A
// right card's word is followed 0.5 s later by the sentence, and the next round speaks 2.8 s after
// the sentence ends (0.5 + 2 + 0.3).
TEST_F(SentenceBuilderTest, ARoundKeepsItsTimings) {
    Launch("*_SentenceBuilder_CAMERA_G");
    NextSaid();
    Tap(Card(false));
    const Heard wrong = LastSaid();
    child->WaitUntil([&] { return child->TimesHeard("wrong_") == 1; });
    EXPECT_NEAR(child->Now() - EndOf(wrong), 0.5, kFrame);

    Tap(Card(true));
    // Kept before the next tap, which changes what LastSaid returns. The sentence is timed from
    // this word, so the extra tap must not delay it.
    const Heard right = LastSaid();
    Tap(Card(false));
    EXPECT_EQ(LastSaid().name, wrong.name) << "once it is answered, a card only says its word";
    const Heard sentence = NextSaid();
    EXPECT_NEAR(sentence.time - EndOf(right), 0.5, kFrame);
    EXPECT_NEAR(NextSaid().time - EndOf(sentence), 0.5 + 2 + 0.3, kFrame);
    EXPECT_EQ(child->Candies(), 1);
}

TEST_F(SentenceBuilderTest, EachThemeFillsTheGapInItsOwnWay) {
    // With fillsAtOnce the gap shows the word half a second after the tap, otherwise only later
    // but by the time of the candy. With cardFlies the card leaves the row, so two of three
    // remain.
    struct Case {
        std::string theme;
        bool fillsAtOnce;
        bool cardFlies;
    };
    for (const auto& [theme, fillsAtOnce, cardFlies] : std::vector<Case>{
             {"STORE", true, true}, {"WINTER", true, false}, {"WORKPLACE", false, true}, {"COUNTRY", false, false}}) {
        SCOPED_TRACE(theme);
        Launch("*_SentenceBuilder_" + theme + "_G");
        NextSaid();
        const Rect gap = Child::Area(Game().TargetPos(), {0.3f, 0.3f});
        const auto filled = [&] { return Find(child->Texts(gap), Game().RoundWord().name).has_value(); };
        EXPECT_FALSE(filled());
        Tap(Card(true));
        child->Wait(0.5f);
        EXPECT_EQ(filled(), fillsAtOnce);
        child->WaitUntil([&] { return child->Candies() == 1; });
        EXPECT_TRUE(filled());
        EXPECT_THAT(Cards(), SizeIs(cardFlies ? 2 : 3));
        app.TapPicture("back");
        ASSERT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }));
    }
}

// Four entries hold two different names, so two cards are dealt, without a repeat.
TEST_F(SentenceBuilderTest, AListWithoutThreeNamesDealsThoseThatItHas) {
    Launch("*_SentenceBuilder_CAMERA_G", {"zebra", "yoyo", "zebra", "yoyo"});
    NextSaid();
    child->Wait(0.5f);
    EXPECT_THAT(Cards(), SizeIs(2));
    Tap(Card(true));
    EXPECT_TRUE(child->WaitUntil([&] { return child->Candies() == 1; }));
}

TEST_F(SentenceBuilderTest, EveryRoundIsDealtItsWordWhateverTheCardList) {
    const std::vector<std::string> rounds{"zebra", "yoyo", "yacht", "zipper"};
    const auto playThrough = [&](const std::vector<std::string>& cards) {
        const std::string scene = HeadlessApp::SceneLike("*_SentenceBuilder_CAMERA_G");
        std::vector<Entry> entries;
        for (const std::string& word : rounds) entries.push_back({"word", word, word, word});
        for (const std::string& word : cards) entries.push_back({"_word", word, word, word});
        app.ReplaceWordList(scene, entries);
        app.Launch(scene);
        child.emplace(app, HeadlessApp::SettingsOf(scene), 300);
        for (int round = 1; round <= int(rounds.size()); ++round) {
            ASSERT_TRUE(child->WaitUntil([&] { return !Cards().empty(); })) << "round " << round << " shows no card";
            child->Wait(0.5f);
            const std::string& answer = Game().RoundWord().name;
            const std::optional<Shown> right = Find(Cards(), answer);
            ASSERT_TRUE(right) << "round " << round << " has no card for " << answer;
            // Expects one more name when the list lacks the answer. With cards {"zipper"}, a round
            // asking "zebra" gives 1 + 1 = 2 cards and the one asking "zipper" gives 1 + 0 = 1.
            // Three names without the answer make 4, cut to 3.
            const size_t names = cards.size() + size_t(std::ranges::count(cards, answer) == 0);
            EXPECT_THAT(Cards(), SizeIs(std::min<size_t>(names, 3))) << "as many names as there are, up to three";
            child->Tap(right->Centre());
            ASSERT_TRUE(child->WaitUntil([&] { return child->Candies() == round; })) << "round " << round;
            // Waits for the old cards to go, or the next pass would find them at once and search
            // them for the new answer.
            app.WaitUntil([&] { return Cards().empty() || app.Celebrating(); });
        }
        EXPECT_TRUE(app.WaitUntil([&] { return app.Celebrating(); }));
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    };
    // Shorter and out of step, of a single entry, and the same words in another order.
    for (const std::vector<std::string>& cards : std::vector<std::vector<std::string>>{
             {"yacht", "zebra", "yoyo"}, {"zipper"}, {"yoyo", "yacht", "zipper", "zebra"}}) {
        SCOPED_TRACE(fmt::format("cards {}", fmt::join(cards, ", ")));
        playThrough(cards);
        // An ASSERT in playThrough leaves only the lambda, so a lesson that stopped early still
        // has to be closed here. A celebrating one returns by itself.
        if (!app.Celebrating()) app.TapPicture("back");
        ASSERT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }, 30));
    }
}

TEST_F(SentenceBuilderTest, AWordListedTwiceOrBeyondTheSentencesIsPlayedToTheEnd) {
    // The two themes that fill the gap only once the card has spoken, and two that fill it at once.
    for (const std::string theme : {"COUNTRY", "WORKPLACE", "CAMERA", "WINTER"}) {
        const std::string scene = HeadlessApp::SceneLike("*_SentenceBuilder_" + theme + "_G");
        const std::vector<Entry> own = HeadlessApp::WordListOf(scene);
        const Entry first = *std::ranges::find(own, "word", &Entry::type);
        // Only a "word" entry is added. The stranger gets no "_word" entry, so its card has to
        // come from the asked word itself.
        for (const auto& [how, extra] :
             {std::pair{"listed twice", first}, {"a stranger", Entry{"word", "zebra", "zebra", "zebra"}}}) {
            SCOPED_TRACE(fmt::format("{}, {}", theme, how));
            std::vector<Entry> entries = own;
            entries.push_back(extra);
            app.ReplaceWordList(scene, entries);
            app.Launch(scene);
            child.emplace(app, HeadlessApp::SettingsOf(scene), 300);
            try {
                PlayerEntry::Of("SentenceBuilder")(*child);
            } catch (const Child::Done&) {
            }
            EXPECT_TRUE(app.Celebrating());
            EXPECT_EQ(child->Candies(), int(std::ranges::count(entries, "word", &Entry::type)));
            EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
            if (!app.Celebrating()) app.TapPicture("back");
            ASSERT_TRUE(app.WaitUntil([&] { return app.AtLessonScreen(); }, 30));
        }
    }
}

TEST_F(SentenceBuilderTest, NothingOfAnAbandonedRoundReachesTheNext) {
    Launch("*_SentenceBuilder_*_M");
    NextSaid();
    Tap(Card(true));
    NextSaid();
    // Replay drops the round once its sentence has started, while later steps are still due. The
    // tap that follows comes before the new cards are dealt.
    app.TapPicture("Replay");
    Tap(Card(true));
    child->Wait(4);
    EXPECT_EQ(Game().gameState(), GameState::PLAY) << "by a card that was not dealt yet, or by the last one's callback";
    EXPECT_THAT(Cards(), SizeIs(3));
}

}  // namespace
}  // namespace pemby
