// The states of the catch and choice games. The quest games have their own.
#pragma once

namespace pemby {

enum class GameState { READY = 0, PLAY = 1, WAIT = 2, REVIEW = 3, END = 4 };

}  // namespace pemby
