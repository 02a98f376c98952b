// The looks and the wiring that the spelling games share. Sizes are canvas units.
#pragma once

#include "games/choice/common/CarouselStage.h"
#include "games/choice/common/LetterBlock.h"
#include "games/choice/common/SpellingCard.h"
#include "kit/widgets/DragHint.h"

namespace pemby {
class SoundEffect;
}

namespace pemby::Choice {

struct BlockLook {
    std::string picture;
    Vec2 size;  ///< Of the hit area, which the picture fills.
    float fontSize = 0;
};

/// Gives a block's object its hit area, its picture and its two faces.
void DressBlock(LetterBlock& block, const BlockLook& look);

struct CardLook {
    const char* plate;  ///< What the word's picture stands on.
    Vec2 plateAt;
    Vec2 plateSize;
    Vec2 pictureAt;  ///< On the plate.
    float pictureSize = 0;
    Vec2 rowAt;
    BlockLook blank;
};

/// Gives a card's object its picture, which says the word when it is tapped, and its blank row.
void DressCard(SpellingCard& card, const CardLook& look);

/// Sparkles, a jingle and a cheer of `onlooker` for a solved card.
void Applaud(SpellingCard& card, SoundEffect& jingles, Animator& onlooker);

/// Adds the strip along the top edge, lets a card's tap close it, and shows how to swipe on from a solved card.
WordListUI& AddSpellingStrip(GameObject& canvas, Carousel& carousel, Function onArrow);

/// From the block among `blocks` that fits the first empty blank of `row`, to that blank.
DragWay NextLetter(GameObject& blocks, const BlankRow& row);

}  // namespace pemby::Choice
