// The story book: go back to the beginning, then tap every picture to hear its line, up to the last page.

#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;

/// What can be read on the page: its line, and its number below the book.
std::vector<std::string> Reading(const Child& child) {
    std::vector<std::string> texts;
    for (const Shown& text : child.Texts()) texts.push_back(text.word);
    return texts;
}

/// False when the book stays at its page.
bool Turn(Child& child, void (*swipe)(Child&)) {
    const std::vector<std::string> page = Reading(child);
    swipe(child);
    return Reading(child) != page;
}

void Play(Child& child) {
    Begin(child);
    child.Note(Child::Moment::Question);
    Turn(child, SwipeOn);
    while (Turn(child, SwipeBack)) {
    }
    int page = 0;
    int revealed = 0;
    do {
        Expect(Find(child.Texts(), std::to_string(++page)).has_value(), "the page's number is wrong");
        const Shown before = CardPicture(child);
        const size_t lines = child.Said().size();
        child.Tap(before.Centre());
        // Where a list has no second picture for a page, the page keeps its picture.
        revealed += int(CardPicture(child).word != before.word);
        Expect(child.Said().size() == lines + 1, "a tap did not read the page");
        child.Wait(0.3f);
        child.Note(Child::Moment::Answer);
        child.Wait(2);
    } while (Turn(child, SwipeOn));
    Expect(revealed > 0, "a tap did not change the picture");
    const std::vector<Seen> next = child.Things("Next");
    Expect(!next.empty() && next.front().color.a < 1, "no page turned, and the book has more");
}

const PlayerEntry kEntry("FlashCardStroyBook", Play);

}  // namespace
}  // namespace pemby
