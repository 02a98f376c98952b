// What answers each type of question at the filling station, and how the answer is then written out.
#pragma once

#include <optional>

#include "games/choice/gas_station/GameManager.h"

namespace pemby::GasStation {

/// A question's name may give its own answer before an underscore, as in "x_box".
bool IsRight(QuestionType type, const std::string& question, const std::string& example);

/// The name of an example that answers the question: the question itself, or its letter.
std::string AnswerOf(QuestionType type, const std::string& question);

/// The markup that a right example puts in the blank; nothing where the blank stays as it is.
std::optional<std::string> FilledBlank(QuestionType type, CharactorType customer, const std::string& question,
                                       const std::string& example);

}  // namespace pemby::GasStation
