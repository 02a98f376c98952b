// The reel game: turn each reel, a picture at a time, until the slices make what the toy asks for.

#include "support/play/Reels.h"

namespace pemby {
namespace {

using namespace Reels;

/// Longer than a right line-up is praised for.
constexpr float kPraise = 5;

void PlayRound(Child& child) {
    if (!AwaitRest(child)) return;
    child.Note(Child::Moment::Question);
    const std::string word = Question(child);
    const int sparkles = child.TimesHeard("sparkle");
    TurnAWrongOne(child, word);
    if (child.TimesHeard("sparkle") == sparkles) return child.NoteMistake();
    child.WaitUntil([&] { return Question(child) != word; }, kPraise);
}

void Play(Child& child) {
    for (;;) PlayRound(child);
}

const PlayerEntry kEntry("Gameboy", Play);

}  // namespace
}  // namespace pemby
