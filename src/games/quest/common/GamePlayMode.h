// Whom a quest game is played by.
#pragma once

namespace pemby::Quest {

/// A child earns candies up to the celebration; with MATERIAL a teacher steps the rounds, and nothing ends the game.
enum class GamePlayMode { GAME = 0, MATERIAL = 1 };

}  // namespace pemby::Quest
