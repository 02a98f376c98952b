// The frog game: read the frog's speech bubble, and tap the bubble in the sky that answers it.

#include "support/play/Questions.h"

namespace pemby {
namespace {

void Play(Child& child) {
    const Likeness likeness = LikenessOf(child, {{"STUDY", Likeness::Anything},
                                                 {"ALPHABET_IMAGE", Likeness::FirstLetter},
                                                 {"MIXALPHABET_IMAGE", Likeness::FirstLetter},
                                                 {"BLANK_ALPHABET", Likeness::FirstLetter},
                                                 {"BLANK_ALPHABET_M", Likeness::SecondLetter},
                                                 {"BLANK_ALPHABET_E", Likeness::LastLetter}});
    child.expect.mistake = child.expect.allCandies = likeness != Likeness::Anything;
    for (;;) TapFlyingAnswer(child, likeness, Child::Area({3, -2.1f}, {6.8f, 2.4f}), Child::Area({0, 1.7f}, {24, 2}));
}

const PlayerEntry kEntry("CatchTop", Play);

}  // namespace
}  // namespace pemby
