// The word cards: jump to a word by its thumbnail, then look, listen and read up to the last page.

#include "platform/core/Strings.h"
#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;

void Play(Child& child) {
    Begin(child);
    child.Note(Child::Moment::Question);
    // The second word, unless there is only one.
    const std::vector<Shown> thumbnails = OpenStrip(child);
    const Shown thumbnail = thumbnails.at(std::min<size_t>(1, thumbnails.size() - 1));
    child.Tap(thumbnail.Centre());
    child.Wait(0.2f);
    child.Note(Child::Moment::Answer);
    Expect(CardPicture(child).word == thumbnail.word, "a thumbnail did not bring its card");

    for (std::string previous; CardPicture(child).word != previous; SwipeOn(child)) {
        const Shown picture = CardPicture(child);
        previous = picture.word;
        Expect(CardMarkup(child).empty(), "a word did not begin with its picture page");
        child.Tap(picture.Centre());
        Expect(child.LastSaid() == picture.word, "a card did not say its word");
        child.Tap(child.Things("Next").at(0).Centre());
        Expect(ToLower(CardMarkup(child)) == ToLower(picture.word), "the text page did not follow");
    }
}

const PlayerEntry kEntry("FlashcardBasic", Play);

}  // namespace
}  // namespace pemby
