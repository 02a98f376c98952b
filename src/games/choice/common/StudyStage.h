// The wiring that the stages of the three-box games share.
#pragma once

#include "games/choice/common/HostedStudy.h"
#include "kit/stage/GameStage.h"

namespace pemby::Olympics {

/// Ties the managers to each other, to the settings, to the pause button and to a new counter, which starts after them.
void WireStudy(GameStage& stage, const Settings& settings, GameManager& game, StudyManager& study);

/// Lets the events of `character` deal the boxes and play their sounds, and sets the sounds of the verdicts.
void WireHost(Animator& character, HostedStudy& study);

struct ExampleDef {
    Vec2 at;
    std::string holder;  ///< The plate, card or kite, with its pivot where the picture goes.
    Vec2 size;           ///< Of the picture or the text.
    Rect reach;          ///< What may be tapped, around `at`.
    int order = 0;
};

/// The box of that number, switched off until it is dealt.
void AddExample(GameObject& world, StudyManager& study, size_t number, const ExampleDef& def);

/// The board on which the question shows, as a sorting group. A tap within `size` asks the question again.
GameObject& AddQuestionBoard(GameObject& world, StudyManager& study, Vec2 at, Vec2 size, int order);

}  // namespace pemby::Olympics
