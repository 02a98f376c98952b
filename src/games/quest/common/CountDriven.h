// What the quest games share whose rounds the kit's counter starts: the shop quiz, the rockets and the jump.
#pragma once

#include "games/quest/common/QuestGame.h"
#include "kit/rounds/Count.h"

namespace pemby::Quest {

/// The fields and steps that the three `GameManager`s have in common. Their states and rules are their own.
class CountDrivenGame : public QuestGame {
public:
    GamePlayMode VelmoGamePlayMode = GamePlayMode::GAME;

    Words questionsWord;  ///< A round each.
    Words examplesWord;   ///< The answers to pick from.
    Words phonicsWord;    ///< An entry for each letter.
    Word UserWord;        ///< The last pick.
    Word QuestWord;       ///< The question that it was checked against.

    bool IsTeacherMode() const final { return VelmoGamePlayMode == GamePlayMode::MATERIAL; }

    /// Gives the candy row, in child mode, and the counter their number of rounds, and switches the counter on. Its
    /// start step then begins round 1.
    void StartRounds(Count& counter, int rounds) const;

protected:
    /// Loads the three lists by their type keys; an empty key leaves its list empty.
    void LoadWords(std::string_view questions, std::string_view examples, std::string_view phonics);

    /// What the last `GetCandy` said: false once the last candy has been given.
    bool isCandy = false;
};

namespace MaxUtil {

/// Runs `call` once after `delay`. Unlike the app's one pending call, any number may wait; they end with `host`, or
/// when it stops its routines.
void DelayedCall(Component& host, Function call, float delay);

}  // namespace MaxUtil
}  // namespace pemby::Quest
