// What the quest games share whose rounds the kit's counter starts: the shop quiz, the rockets and the jump.
#pragma once

#include <string>

#include "games/quest/common/GamePlayMode.h"
#include "kit/SoundEffect.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"

namespace pemby::Quest {

/// The fields and steps that the three `GameManager`s have in common. Their states and rules are their own.
class CountDrivenGame : public Component {
public:
    GamePlayMode VelmoGamePlayMode = GamePlayMode::GAME;
    std::string resourceJsonFile;  ///< The word list, unless the launch names another.

    Words questionsWord;  ///< A round each.
    Words examplesWord;   ///< The answers to pick from.
    Words phonicsWord;    ///< An entry for each letter.
    Word UserWord;        ///< The last pick.
    Word QuestWord;       ///< The question that it was checked against.

    Ref<GameObject> materialPrefab;  ///< Shown in teacher mode.
    Ref<GameObject> userPrefab;      ///< Shown in child mode.
    Ref<SoundEffect> correctSoundEffect;
    Ref<SoundEffect> wrongSoundEffect;

    bool IsTeacherMode() const { return VelmoGamePlayMode == GamePlayMode::MATERIAL; }
    /// While the teacher has paused, a tap only plays a sound.
    bool IsTeacherPaused() const { return IsTeacherMode() && Time::Scale() == 0; }

    /// Gives the candy row, in child mode, and the counter their number of rounds, and switches the counter on. Its
    /// start step then begins round 1.
    void StartRounds(Count& counter, int rounds) const;

protected:
    /// Loads the three lists by their type keys; an empty key leaves its list empty.
    void LoadWords(std::string_view questions, std::string_view examples, std::string_view phonics);
    void ShowOverlayOfMode() const;
    /// False, and logged, when there are no questions or no answers.
    bool HasContent() const;

    /// What the last `GetCandy` said: false once the last candy has been given.
    bool isCandy = false;
};

namespace MaxUtil {

/// Runs `call` once after `delay`. Unlike the app's one pending call, any number may wait and nothing cancels them;
/// they end with `host`.
void DelayedCall(Component& host, Function call, float delay);

}  // namespace MaxUtil
}  // namespace pemby::Quest
