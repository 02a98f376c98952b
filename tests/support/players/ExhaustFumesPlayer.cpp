// The puff game: read the window, and tap the puff overhead that answers it.

#include "support/play/Questions.h"

namespace pemby {
namespace {

void Play(Child& child) {
    const Likeness likeness = LikenessOf(child, {{"First_Blank_Letter", Likeness::FirstBlank},
                                                 {"Letter_To_Pic", Likeness::FirstLetter},
                                                 {"Pic_To_FirstLetter", Likeness::FirstLetter},
                                                 {"Middle_Blank_Letter", Likeness::SecondLetter},
                                                 {"Last_Blank_Letter", Likeness::LastBlank},
                                                 {"Pic_To_Letter", Likeness::Ending}});
    // Near the spout a puff still turns, and cannot be led.
    const Rect lane = Child::Area({0, 1.5f}, {11, 3});
    for (;;) TapFlyingAnswer(child, likeness, Child::Area({0, -2}, {11, 1.5f}), lane);
}

const PlayerEntry kEntry("ExhaustFumes", Play);

}  // namespace
}  // namespace pemby
