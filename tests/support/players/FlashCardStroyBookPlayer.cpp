// The story book: go back to the beginning, then tap every picture to hear its line, up to the last page.

#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;

/// False when the book stays at its page.
bool Turn(Child& child, void (*swipe)(Child&)) {
    const std::string line = CardMarkup(child);
    swipe(child);
    return CardMarkup(child) != line;
}

void Play(Child& child) {
    Begin(child);
    child.Note(Child::Moment::Question);
    Turn(child, SwipeOn);
    while (Turn(child, SwipeBack)) {
    }
    int page = 0;
    do {
        Expect(Find(child.Texts(), std::to_string(++page)).has_value(), "the page's number is wrong");
        const Shown before = CardPicture(child);
        const size_t lines = child.Said().size();
        child.Tap(before.Centre());
        Expect(CardPicture(child).word != before.word, "a tap did not change the picture");
        Expect(child.Said().size() == lines + 1, "a tap did not read the page");
        child.Wait(0.3f);
        child.Note(Child::Moment::Answer);
        child.Wait(2);
    } while (Turn(child, SwipeOn));
    Expect(page > 1, "no page turned");
}

const PlayerEntry kEntry("FlashCardStroyBook", Play);

}  // namespace
}  // namespace pemby
