// The alphabet train: hear each picture, uncover its name and its letter, and go on until the first comes round again.

#include "platform/core/Strings.h"
#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;

// Checks one card in the order a learner meets it: silent name, spoken word, written name, letter
// sound. The name must still be hidden on entry, so each card can be studied only before its
// double tap.
void StudyCard(Child& child) {
    const Shown picture = CardPicture(child);
    Expect(CardMarkup(child).empty(), "a new card gave its name away");
    child.Tap(picture.Centre());
    child.Wait(0.5f);
    Expect(child.LastSaid() == picture.word, "a tap did not say the word");

    DoubleTap(child, picture.Centre());
    const std::string initial = picture.word.substr(0, 1);
    const std::string written = ReplaceAll(CardMarkup(child), "-", " ");
    // For "apple" the a must be red and "pple" plain.
    Expect(written == "<color=red>" + initial + "</color>" + picture.word.substr(1), "no name came");
    child.Note(Child::Moment::Answer);
    child.Tap(Find(child.Pictures(CardArea()), initial).value().Centre());
    Expect(child.LastSaid() == initial, "the letter card did not make its sound");
}

void Play(Child& child) {
    Begin(child);
    child.Note(Child::Moment::Question);
    SwipeOn(child);
    SwipeBack(child);
    const std::string first = CardPicture(child).word;
    // The test comes last because the first card is the starting one. Its word must not recur in
    // the list, or the round would end early.
    do {
        StudyCard(child);
        SwipeOn(child);
    } while (CardPicture(child).word != first);

    // The third thumbnail, since the round has ended on the first card again.
    const Shown thumbnail = OpenStrip(child).at(2);
    child.Tap(thumbnail.Centre());
    Expect(CardPicture(child).word == thumbnail.word, "a thumbnail did not bring its card");
}

const PlayerEntry kEntry("FlashCardBasicPhonics", Play);

}  // namespace
}  // namespace pemby
