// Wiring that the stages of the question-and-examples quizzes share.
#pragma once

#include "games/choice/common/ExampleQuiz.h"
#include "kit/stage/GameStage.h"

namespace pemby::Choice {

/// Ties a quiz's three components to each other and to the stage's sounds, and adds its counter.
void WireQuiz(GameStage& stage, const Settings& settings, QuizManager& game, QuizQuestion& question,
              QuizExamples& examples);

/// The sign that invites a tap on `board`, to hear its question again.
void AddReplaySign(GameObject& board, Vec2 at, int order);

/// Makes a tap within `size` on `board` repeat the question. It gets a replay sign at `badgeAt`.
void RepeatOnTap(GameObject& board, QuizQuestion& question, Vec2 size, Vec2 badgeAt, int badgeOrder);

/// Lets the clips of a character play those built-in sounds by their events.
void PlayRigSounds(Animator& character, const std::vector<std::string>& sounds);

/// Tells `follow`, every frame, how much of the card's picture or text shows, from 0 to 1: for a lid, a curtain or a
/// mist that gives way to it.
void FollowFade(WordCard& card, std::function<void(float shown)> follow);

}  // namespace pemby::Choice
