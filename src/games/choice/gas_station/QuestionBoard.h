// The bubble in which the customer asks, laid out for the game's kind of question.
#pragma once

#include "games/choice/gas_station/GameManager.h"

namespace pemby::GasStation {

/// Adds it, switched off, and wires its pictures and texts to `question`. The game's output types must have been set.
GameObject& AddQuestionBoard(const GameManager& game, Question& question, Vec2 at, int order);

/// For a question that is an object: the shadow of a customer, which takes on its colours at a right answer.
void AddCustomerShadow(Question& question, const std::string& word, std::string_view picture);

}  // namespace pemby::GasStation
