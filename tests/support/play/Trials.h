// What every game scene must stand. Each trial runs an app of its own, and throws an error that says what fell short.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/storage/Files.h"

namespace pemby {

struct TrialDef {
    std::string scene;
    std::uint64_t seed = 1;
    Vec2 screen{1280, 720};
    Path screenshots;  ///< When given, the folder for those of the question, a right answer and the end.
};

struct TrialResult {
    int candies = 0;
    double seconds = 0;  ///< Of the app's time.
};

/// The real launch, a wrong answer and right ones, the ending and the way back, with every candy in the play record
/// and no error in the log. A teacher's scene is stepped, played a little, paused and left.
TrialResult PlayThrough(const TrialDef& def);

/// Random taps, drags and waits that keep off the ways out; then the player must still be able to finish.
TrialResult Monkey(const TrialDef& def, int events);

/// Word lists and pictures that a level pack may hold although they fit no round well: an empty, a one-word and an
/// all-alike list, ones of which a part cannot be loaded, a second list that lacks the answer, is shorter or longer
/// than the first or out of step with it, an answer twice, and pictures of odd shapes. With each the player must still
/// come to the end, a few times as late as with the scene's own list at the most, with what it won in the play record.
void OddContent(const TrialDef& def);

/// Content that the trial composes itself from the scene's own: one to three changes drawn by the seed from a catalogue
/// (a list emptied, cut, lengthened, with entries twice, in another order, in capitals or with another word; pictures
/// of another size, opaque or cut short; sounds missing, empty or cut short), or those of `shape`, the text that a
/// failure prints. The player must come to the end as on `OddContent`, within a few times `length`, and as many times
/// more as the longest list has grown.
void ComposedContent(const TrialDef& def, double length, std::string_view shape = {});
/// The text of the shape that `def.seed` composes for its scene.
std::string DrawShape(const TrialDef& def);

}  // namespace pemby
