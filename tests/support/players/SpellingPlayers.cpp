// The games in which letters are dragged into a word, and words into a sentence.

#include "platform/core/Strings.h"
#include "support/play/Browsing.h"
#include "support/play/LetterDragging.h"

namespace pemby {
namespace {

using namespace LetterDragging;

void SpellWithBlocks(Child& child, const std::string& word) {
    const std::vector<size_t> open = OpenBlanks(child);
    if (open.empty()) return;
    child.Note(Child::Moment::Question);
    for (const Piece& block : Loose(child)) {
        if (child.OwesMistake() && ToLower(block.text) != word.substr(open[0], 1)) Place(child, block.text, open[0]);
    }
    Spell(child, word);
}

void Refresh(Child& child) {
    child.Tap(child.Things("Replay").at(0).Centre());
    child.Wait(1);
}

void PlayWordScramble(Child& child) {
    if (child.lesson.variant == "ALL") {
        Browsing::Begin(child);
        child.expect.mistake = true;
        Refresh(child);
        return GoRound(child, [&](const std::string& word) { SpellWithBlocks(child, word); });
    }
    for (;; child.Wait(0.3f)) {
        if (const auto question = Question(child)) SpellWithBlocks(child, question->word);
    }
}

void PlayFillInTheBlanks(Child& child) {
    Browsing::Begin(child);
    child.expect.mistake = true;
    child.Note(Child::Moment::Question);
    for (const Seen& toSmallLetters : child.Things("Lower")) child.Tap(toSmallLetters.Centre());
    // A thumbnail brings a fresh card, whatever was done to this one.
    child.Tap(Browsing::OpenStrip(child).at(1).Centre());
    child.Wait(4);
    GoRound(child, [&](const std::string& word) {
        if (child.OwesMistake()) {
            Spell(child, std::string(word.size(), 'q'));
            Browsing::Expect(OpenBlanks(child).empty(), "a wrong letter was not taken");
            child.Wait(3);
            Browsing::Expect(OpenBlanks(child).size() == word.size(), "a wrong word was not cleared");
            child.NoteMistake();
        }
        Spell(child, word);
    });
}

void PlayMixMatchSentence(Child& child) {
    for (;; child.Wait(0.6f)) {
        // The bubbles hide a round that is still being hung up.
        if (!child.Things("suds").empty()) continue;
        const std::vector<size_t> open = OpenBlanks(child, "cloth");
        if (open.empty()) continue;
        child.Note(Child::Moment::Question);
        const Piece blank = Pieces(child, "blank").at(open[0]);
        const std::vector<Piece> cloths = Loose(child, "cloth");
        const auto cloth = std::ranges::find_if(
            cloths, [&](const Piece& piece) { return (piece.text == blank.text) != child.OwesMistake(); });
        // The wrong word is let go at the far end of the blank, clear of its neighbour's.
        if (cloth != cloths.end()) child.Drag(cloth->at, blank.at - Vec2{child.OwesMistake() ? 50.0f : 0, 20});
    }
}

const PlayerEntry kWordScramble("WordScramble", PlayWordScramble);
const PlayerEntry kFillInTheBlanks("FillInTheBlanks", PlayFillInTheBlanks);
const PlayerEntry kMixMatchSentence("MixMatchSentence", PlayMixMatchSentence);

}  // namespace
}  // namespace pemby
