// The letter balloons: visit every letter of the lobby, and swipe once round its words.

#include "platform/core/Strings.h"
#include "support/play/Browsing.h"

namespace pemby {
namespace {

using namespace Browsing;

void Tap(Child& child, const Seen& thing) {
    child.Tap(thing.Centre());
    child.Wait(0.5f);
}

/// From the cards, or from the three pictures by way of the cards.
void ReturnToLobby(Child& child) {
    if (child.Things("Replay").empty() && !child.Things("cloud").empty()) Tap(child, CardPicture(child));
    if (const auto replay = child.Things("Replay"); !replay.empty()) Tap(child, replay.front());
}

std::string ExpectedMarkup(const std::string& variant, std::string word) {
    if (variant == "MIX" || variant == "REVIEW") return word;
    const size_t red = variant == "FIRST" ? 0 : variant == "MIDDLE" ? 1 : word.size() - 1;
    // A word too short has no such letter.
    if (red >= word.size()) return word;
    return word.insert(red + 1, "</color>").insert(red, "<color=red>");
}

/// A review's page says a letter of its word, which its title card shows where it has a picture: the first letter,
/// or another, such as the vowel of a review of short vowels.
void ExpectReviewed(const Child& child, const std::string& word) {
    const std::string said = ToLower(child.LastSaid());
    Expect(!said.empty() && Contains(ToLower(word), said), "a card was silent or said a letter that its word lacks");
    const std::optional<Shown> title = PictureAbove(child);
    Expect(!title || ToLower(title->word) == said, "the title card shows another letter than the one said");
}

void SwipeRound(Child& child) {
    const std::string first = CardPicture(child).word;
    do {
        const std::string word = CardPicture(child).word;
        // A name may have capitals, which a picture does not show.
        Expect(ToLower(CardMarkup(child)) == ExpectedMarkup(child.lesson.variant, ToLower(word)),
               "a card is not written as it should be");
        if (child.lesson.variant == "REVIEW") {
            ExpectReviewed(child, word);
        } else {
            Expect(child.LastSaid() == word, "a card was silent");
        }
        SwipeOn(child);
    } while (CardPicture(child).word != first);
}

void ChoosePicture(Child& child, const std::string& letters) {
    const std::vector<Shown> pictures = child.Pictures(CardArea());
    // Three, or as many as a shorter list has.
    Expect(!pictures.empty() && pictures.size() <= 3, "a letter did not bring three pictures");
    for (const Shown& picture : pictures) Expect(Contains(picture.word, letters), "a picture is of another letter");
    child.Note(Child::Moment::Answer);
    Tap(child, pictures.back());
    Expect(CardPicture(child).word == pictures.back().word, "the cards did not open at the chosen picture");
}

void Play(Child& child) {
    Begin(child);
    ReturnToLobby(child);
    child.Note(Child::Moment::Question);
    const bool review = child.lesson.variant == "REVIEW";
    for (const Shown& letter : child.Pictures()) {
        ReturnToLobby(child);
        Tap(child, letter);
        if (!review) ChoosePicture(child, letter.word);
        SwipeRound(child);
    }
    if (review) return;
    const Shown letter = OpenStrip(child).at(0);
    Tap(child, letter);
    ChoosePicture(child, letter.word);
    child.Wait(0.5f);
}

const PlayerEntry kEntry("FlashCardPhonics", Play);

}  // namespace
}  // namespace pemby
