// Wiring that the stages of the question-and-examples quizzes share.
#pragma once

#include "games/choice/common/ExampleQuiz.h"
#include "kit/stage/GameStage.h"

namespace pemby::Choice {

/// Ties a quiz's three components to each other and to the stage's sounds, and adds its counter.
void WireQuiz(GameStage& stage, const Settings& settings, QuizManager& game, QuizQuestion& question,
              QuizExamples& examples);

/// Tells `follow`, every frame, how much of the card's picture or text shows, from 0 to 1: for a lid, a curtain or a
/// mist that gives way to it.
void FollowFade(WordCard& card, std::function<void(float shown)> follow);

}  // namespace pemby::Choice
