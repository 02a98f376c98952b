// What the stages of the quizzes with fading pictures share.
#pragma once

#include "games/choice/common/FadingQuiz.h"
#include "games/choice/common/QuizStage.h"

namespace pemby::Choice {

/// The medium that a setting names: IMAGE, unless it says SOUND or TEXT.
ContentsType MediumOf(const Settings& settings, std::string_view key);

/// Sets a quiz's zoom, on a stage whose camera size is `kWideOrth`, and returns the room to furnish. The room has the
/// backdrop's units, and play shows 16 by 9 of them: x from -8 to 8, and y from -4.75 to 4.25.
GameObject& AddZoomedRoom(GameStage& stage, ZoomingQuiz& game);

/// Makes `board` show the question in a box of `size`, with a question mark while the picture is away, and repeat it
/// when tapped. A replay sign at `badgeAt` invites that tap.
void ShowQuestionOn(GameObject& board, FadingQuestion& question, Vec2 size, Vec2 badgeAt);

/// Makes `character` the question's, and has it cheer each right answer.
void CastQuestioner(Animator& character, QuizManager& game);

}  // namespace pemby::Choice
