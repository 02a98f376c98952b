/*
 * Turns the pages of several card viewers as a child would, by taps, drags and swipes, and checks
 * which picture, text and sound each page gives. A Viewer puts its word list in place, launches
 * the lesson and waits a second, so a test begins with a page at rest. The tests then read the
 * screen again after each gesture, because a page or a strip may have changed what is shown. Short
 * lists made by Listed keep the ends of a list and its odd cases within a few swipes.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;
using testing::ElementsAre;
using testing::IsEmpty;

// One step, with a hundredth more for rounding.
constexpr double kFrame = Time::kStep * 1.01;

// The new entries go behind those of the given list, so nested calls build a list from the inside
// out. The name also serves as the entry's other two texts.
std::vector<Entry> Listed(const std::string& type, const std::vector<std::string>& names,
                          std::vector<Entry> list = {}) {
    for (const std::string& name : names) list.push_back({type, name, name, name});
    return list;
}

/// A child in front of a viewer, with the sample's list unless another is given.
struct Viewer {
    explicit Viewer(const std::string& pattern, const std::vector<Entry>& list = {}, Vec2 screen = {1280, 720})
        : app({.screen = screen}), child(app, HeadlessApp::SettingsOf(HeadlessApp::SceneLike(pattern)), 300) {
        if (!list.empty()) app.ReplaceWordList(child.lesson.name, list);
        // The list has to be replaced before the launch, which reads it.
        app.Launch(child.lesson.name);
        child.Wait(1);
    }

    std::string Picture() const { return CardPicture(child).word; }
    /// "cat" for a picture page, and "cat cat" with the text.
    std::string Page() const { return CardMarkup(child).empty() ? Picture() : Picture() + " " + CardMarkup(child); }
    bool CanPress(const char* sign) const { return app.FindPicture(sign)->object->Get<Button>()->interactable; }
    // Counts pictures in the band from 0 to 130 across the screen, where the strip lies when it is
    // open.
    bool StripShows() const { return !child.Pictures(Rect{{}, {1280, 130}}).empty(); }
    void TapWord(const char* word) {
        child.Tap(Find(child.Pictures(), word).value().Centre());
        child.Wait(0.1f);
    }

    HeadlessApp app;
    // Built from app, so it has to stay declared after it.
    Child child;
};

TEST(FlashcardBasicTest, EachWordHasTwoPagesAndBothEndsStop) {
    Viewer viewer("*_FlashcardBasic_*", Listed("word", {"cat", "dog"}));
    std::vector<std::string> pages;
    // The first swipe back and the fourth swipe on go against an end, so "cat" stays and "dog dog"
    // comes twice.
    for (const auto swipe : {SwipeBack, SwipeOn, SwipeOn, SwipeOn, SwipeOn, SwipeBack, SwipeBack}) {
        swipe(viewer.child);
        pages.push_back(viewer.Page());
        // The button must be dead exactly at the end it leads to, on the first and on the last
        // page.
        EXPECT_EQ(viewer.CanPress("Prev"), pages.back() != "cat");
        EXPECT_EQ(viewer.CanPress("Next"), pages.back() != "dog dog");
    }
    EXPECT_THAT(pages, ElementsAre("cat", "cat cat", "dog", "dog dog", "dog dog", "dog", "cat cat"));
}

TEST(CarouselTest, ADragOfATenthOfTheScreenChangesOnePageAfterItsSlide) {
    Viewer viewer("*_FlashcardBasic_*", Listed("word", {"cat", "dog"}));
    // 120 of 1280 pixels is just under a tenth, so the card slides back to the middle.
    viewer.child.Drag({700, 400}, {580, 400});
    viewer.child.Wait(1);
    EXPECT_EQ(viewer.Page(), "cat");
    EXPECT_NEAR(CardPicture(viewer.child).Centre().x, 640, 1);

    // Nearly the whole width, and still one page and not two.
    viewer.child.Drag({1100, 560}, {5, 560});
    // The release makes a sound, whose time marks the start of the slide.
    const double released = viewer.app.Sounds().back().time;
    viewer.child.WaitUntil([&] { return viewer.CanPress("Prev"); });
    EXPECT_NEAR(viewer.child.Now() - released, 0.3, kFrame);
    EXPECT_EQ(viewer.Page(), "cat cat");
}

TEST(CarouselTest, ASlideThatIsCaughtAndLetGoChangesNoPageBehindTheChildsBack) {
    Viewer viewer("*_FlashcardBasic_*", Listed("word", {"cat", "dog"}));
    // 150 pixels would be enough to change the page, but the next drag takes hold before the slide
    // is over and pulls the card back a little.
    viewer.child.Drag({700, 400}, {550, 400}, 0.1f);
    viewer.child.Drag({500, 400}, {560, 400}, 0.03f);
    viewer.child.Wait(1);
    EXPECT_EQ(viewer.Page(), "cat");
}

TEST(CarouselTest, TheStripClosesAfterThreeSecondsUnlessItIsUsed) {
    Viewer viewer("*_FlashcardBasic_*");
    const auto secondsUntilItCloses = [&] {
        const double start = viewer.child.Now();
        // With the strip closed the card is about 370 wide, so its size tells when the strip has
        // gone. Nine seconds are the limit.
        viewer.child.WaitUntil([&] { return std::abs(CardPicture(viewer.child).area.Size().x - 370) < 55; }, 9);
        return viewer.child.Now() - start;
    };
    EXPECT_FALSE(viewer.StripShows());
    OpenStrip(viewer.child);
    // The count starts when OpenStrip returns, and by then one of the three seconds has passed.
    EXPECT_NEAR(secondsUntilItCloses(), 2, kFrame);

    viewer.child.Tap(OpenStrip(viewer.child).at(1).Centre());
    // A tap on a strip picture starts the three seconds afresh.
    EXPECT_NEAR(secondsUntilItCloses(), 3, kFrame);

    OpenStrip(viewer.child);
    viewer.child.Drag({600, 70}, {400, 70});
    // Three times as long as an unused strip stays; a drag along it keeps it open.
    viewer.child.Wait(9);
    EXPECT_TRUE(viewer.StripShows());
}

TEST(FlashCardBasicPhonicsTest, OneTapSpeaksAfterAWaitAndTwoRevealInSilenceUntilTheCardIsLeft) {
    Viewer viewer("*_FlashCardBasicPhonics_*");
    Child& child = viewer.child;
    const Vec2 centred = CardPicture(child).Centre();
    DoubleTap(child, centred);
    EXPECT_EQ(viewer.Page(), "apple <color=red>a</color>pple");
    // The two taps must not be taken for a single one as well, which would say the word.
    EXPECT_THAT(child.Said(), IsEmpty());

    SwipeBack(child);
    // This viewer goes round: back from the first card leads to the last.
    EXPECT_EQ(viewer.Page(), "zebra");
    SwipeOn(child);
    // The coloured text has gone, since leaving the card hides it again.
    EXPECT_EQ(viewer.Page(), "apple");
    EXPECT_LT(Distance(CardPicture(child).Centre(), centred), 1);

    child.Tap(centred);
    const double tapped = child.Now();
    child.WaitUntil([&] { return child.LastSaid() == "apple"; });
    // The word waits 0.3 s, the time in which a second tap could still turn it into a reveal.
    EXPECT_NEAR(child.Now() - tapped, 0.3, kFrame);
}

/// Five words for b, and three for d.
std::vector<Entry> TwoLetters() {
    std::vector<Entry> list;
    for (const std::string letter : {"b", "d"}) {
        // The letter itself is put into both lists. In word_b it comes before the words that are
        // added below, which makes it the title.
        for (const std::string& type : {std::string("phonics"), "word_" + letter})
            list.push_back({type, letter, "letter_" + letter + "_lower", "p_" + letter});
    }
    return Listed("word_d", {"dog", "duck", "door"}, Listed("word_b", {"ball", "bus", "bear", "banana", "box"}, list));
}

TEST(FlashCardPhonicsTest, PagingPassesOverTheTitleWordAndAShorterListCanFollow) {
    Viewer viewer("*_FlashCardPhonics_FIRST_*", TwoLetters());
    viewer.TapWord("b");
    viewer.TapWord("ball");
    // "ball" is the first word after the title "b". Going back must pass over the title and come
    // round to "box", the last.
    SwipeBack(viewer.child);
    EXPECT_EQ(viewer.Picture(), "box");

    OpenStrip(viewer.child);
    // The page was at the sixth entry of b, and d has four. A place kept from the longer list
    // would lie past the end and leave an error.
    viewer.TapWord("d");
    EXPECT_THAT(viewer.app.TakeErrors(), IsEmpty());
    viewer.TapWord("door");
    // "door" is the last of d, so the next page is "dog", again without the title.
    SwipeOn(viewer.child);
    EXPECT_EQ(viewer.Picture(), "dog");
}

TEST(FlashCardPhonicsTest, ALetterWithFewerWordsThanPicturesOffersThoseThatItHas) {
    std::vector<Entry> list = TwoLetters();
    // Takes out the words and leaves the one-letter titles, so b has its title and "ball" while d
    // has its title alone.
    std::erase_if(list, [](const Entry& entry) { return entry.type.starts_with("word_") && entry.name.size() > 1; });
    list.push_back({"word_b", "ball", "ball", "ball"});
    Viewer viewer("*_FlashCardPhonics_FIRST_*", list);
    // The letter's first word is the title, and one with no other shows it.
    for (const auto& [letter, word] : {std::pair{"b", "ball"}, std::pair{"d", "d"}}) {
        SCOPED_TRACE(letter);
        viewer.TapWord(letter);
        const std::vector<Shown> pictures = viewer.child.Pictures(CardArea());
        ASSERT_THAT(pictures, testing::SizeIs(1));
        EXPECT_EQ(pictures[0].word, word);
        // As many clouds as pictures, so no empty one is left over.
        EXPECT_EQ(viewer.child.Things("cloud").size(), 1U) << "a cloud without a picture";
        viewer.TapWord(word);
        EXPECT_EQ(viewer.Picture(), word);
        EXPECT_EQ(viewer.child.LastSaid(), word);
        OpenStrip(viewer.child);
    }
}

TEST(FlashCardPhonicsTest, AReviewPageSaysTheLetterOfItsWordWhateverTheListOfLetters) {
    // Out of step with the words, shorter, and without k.
    std::vector<Entry> list = Listed("word", {"pig", "kite", "queen"}, {{"lobby", "review", "pig", ""}});
    // By place "pig" would get q, "kite" p and "queen" nothing. The expected sounds follow each
    // word's own first letter, and k is said although the list lacks it.
    for (const std::string letter : {"q", "p"})
        list.push_back({"phonics", letter, "letter_" + letter + "_lower", "p_" + letter});
    Viewer viewer("*_FlashCardPhonics_REVIEW_*", list);
    viewer.TapWord("pig");
    std::vector<std::string> said;
    for (int page = 0; page < 3; ++page) {
        said.push_back(viewer.Picture() + " " + viewer.child.LastSaid());
        SwipeOn(viewer.child);
    }
    EXPECT_THAT(said, ElementsAre("pig p", "kite k", "queen q"));
}

TEST(FlashCardPhonicsTest, AReviewOfLettersWithinTheWordsShowsAndSaysTheLetterAtTheWordsPlace) {
    // Short vowels: in step with the words, although none begins its word.
    std::vector<Entry> list = Listed("word", {"cat", "pig", "bed"}, {{"lobby", "review", "cat", ""}});
    // The first letters c, p and b are not in this list, and both lists have three entries, so
    // here the place decides: "pig" is second and gets i.
    for (const std::string letter : {"a", "i", "e"})
        list.push_back({"phonics", letter, "letter_" + letter + "_lower", "p_" + letter});
    Viewer viewer("*_FlashCardPhonics_REVIEW_*", list);
    viewer.TapWord("cat");
    std::vector<std::string> pages;
    for (int page = 0; page < 3; ++page) {
        const std::optional<Shown> title = PictureAbove(viewer.child);
        // A page without a title gives "-", which fails the comparison and does not read an empty
        // optional.
        pages.push_back(fmt::format("{} {} {}", viewer.Picture(), title ? title->word : "-", viewer.child.LastSaid()));
        SwipeOn(viewer.child);
    }
    EXPECT_THAT(pages, ElementsAre("cat a a", "pig i i", "bed e e"));
}

TEST(FlashCardPhonicsTest, ADragClosesTheLetterStrip) {
    Viewer viewer("*_FlashCardPhonics_FIRST_*", TwoLetters());
    // The strip opens with d in first place.
    EXPECT_EQ(OpenStrip(viewer.child).at(0).word, "d");
    viewer.child.Drag({600, 70}, {500, 70}, 0.1f);
    viewer.child.Wait(0.7f);
    // Well under three seconds after the drag, so it was the drag that closed the strip and not
    // the time.
    EXPECT_FALSE(viewer.StripShows());
}

TEST(FlashCardPhonicsTest, TheToyBalloonFollowsADragAndPopsAtATap) {
    Viewer viewer("*_FlashCardPhonics_FIRST_*", TwoLetters());
    viewer.TapWord("b");
    viewer.TapWord("ball");
    // Looked up anew at each call, because the balloon moves and is gone after the pop.
    const auto balloon = [&] { return viewer.child.Things("toy").at(0).object->Position(); };
    const Vec2 from = Child::At(balloon());
    viewer.child.Drag(from, from - Vec2{800, 0});
    viewer.child.Wait(1);
    EXPECT_NEAR(Child::At(balloon()).x, from.x - 800, 1);
    // 800 pixels would turn a page, but the balloon has taken the drag.
    EXPECT_EQ(viewer.Picture(), "ball");

    viewer.child.Tap(Child::At(balloon()));
    viewer.child.Wait(1);
    EXPECT_FALSE(Scenes::Find("Balloon Panel"));
}

TEST(FlashCardPhonicsTest, TheCanvasMatchesTheWidthOnlyOfScreensNarrowerThanSixteenByTen) {
    // 1200 by 800 is 1.5, below 1.6, and matches the width (0). 1280 by 800 is exactly 1.6 and
    // already matches the height (1).
    for (const auto& [screen, match] : {std::pair{Vec2{1200, 800}, 0.0f}, std::pair{Vec2{1280, 800}, 1.0f}}) {
        const Viewer viewer("*_FlashCardPhonics_FIRST_*", {}, screen);
        EXPECT_EQ(viewer.child.Pictures().at(0).object->GetInParent<Canvas>()->matchWidthOrHeight, match);
    }
}

// The two lists pair up by place: "cat" with "ball", "cake" with "bus", "car" with "bear".
std::vector<Entry> ThreePages() {
    return Listed("_word", {"ball", "bus", "bear"}, Listed("word", {"cat", "cake", "car"}));
}

TEST(FlashCardStroyBookTest, ItOpensAtTheSecondEntryEndsWithTheFirstAndStopsAtBothEnds) {
    Viewer viewer("*_FlashCardStroyBook_*", ThreePages());
    std::vector<std::string> pages;
    for (const auto swipe : {SwipeBack, SwipeOn, SwipeOn, SwipeOn, SwipeBack}) {
        swipe(viewer.child);
        pages.push_back(viewer.Picture());
    }
    // The book begins at "cake", so the first swipe back does nothing; "cat", the first entry, is
    // the last page and stays at a further swipe.
    EXPECT_THAT(pages, ElementsAre("cake", "car", "cat", "cat", "car"));
    // "car" is the third entry but the second page, and the number counts pages.
    EXPECT_TRUE(viewer.app.FindText("2"));
}

TEST(FlashCardStroyBookTest, AShortDragIsATapAndAPageThatIsLeftGoesBackToItsBeforePicture) {
    Viewer viewer("*_FlashCardStroyBook_*", ThreePages());
    for (const char* picture : {"bus", "cake", "bus"}) {
        // 95 pixels, too short for a page, so each drag changes between the two pictures of the
        // same page.
        viewer.child.Drag({800, 360}, {705, 360});
        EXPECT_EQ(viewer.Picture(), picture);
    }
    EXPECT_THAT(viewer.child.Said(), ElementsAre("cake", "cake"));

    // Beside the book.
    viewer.child.Drag({800, 680}, {500, 680});
    viewer.child.Wait(0.5f);
    EXPECT_EQ(viewer.Picture(), "car");
    viewer.app.TapPicture("Prev");
    viewer.child.Wait(0.5f);
    // The page was left showing "bus" and comes back with "cake".
    EXPECT_EQ(viewer.Picture(), "cake");
}

}  // namespace
}  // namespace pemby
