// The reel game: turn each reel, a picture at a time, until the slices make what the toy asks for.

#include "support/play/Reels.h"

namespace pemby {
namespace {

using namespace Reels;

/// Longer than a right line-up is praised for.
constexpr float kPraise = 5;

/// `praised` is the question whose line-up has been praised, for as long as it stays.
void PlayRound(Child& child, std::string& praised) {
    if (!AwaitRest(child)) return;
    child.Note(Child::Moment::Question);
    const std::string word = Question(child);
    if (word != praised) praised.clear();
    const int sparkles = child.TimesHeard("sparkle");
    // Where every line-up makes the word, the reels stop on it; the toy judges a line-up only once it has been turned.
    if (!TurnAWrongOne(child, word) && praised.empty()) Turn(child, OnLine(child).at(0), 1);
    if (child.TimesHeard("sparkle") == sparkles) return child.NoteMistake();
    praised = word;
    if (child.WaitUntil([&] { return Question(child) != word; }, kPraise)) praised.clear();
}

void Play(Child& child) {
    for (std::string praised;;) PlayRound(child, praised);
}

const PlayerEntry kEntry("Gameboy", Play);

}  // namespace
}  // namespace pemby
