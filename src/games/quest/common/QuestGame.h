// What the `GameManager`s of all six quest games share: the word list, the overlays and the answer sounds.
#pragma once

#include <string>

#include "kit/SoundEffect.h"
#include "kit/Word.h"

namespace pemby {
class GameStage;
class Settings;
}  // namespace pemby

namespace pemby::Quest {

/// A child earns candies up to the celebration; with MATERIAL a teacher steps the rounds, and nothing ends the game.
enum class GamePlayMode { GAME = 0, MATERIAL = 1 };

class QuestGame : public Component {
public:
    std::string resourceJsonFile;    ///< The word list, unless the launch names another.
    Ref<GameObject> materialPrefab;  ///< Shown in teacher mode.
    Ref<GameObject> userPrefab;      ///< Shown in child mode.
    Ref<SoundEffect> correctSoundEffect;
    Ref<SoundEffect> wrongSoundEffect;

    /// Takes all of these but the child's overlay from the standard stage, and gives the mode of the scene.
    [[nodiscard]] GamePlayMode StandOn(const GameStage& stage, const Settings& settings);

    virtual bool IsTeacherMode() const = 0;
    /// While the teacher has paused, a tap only plays a sound.
    bool IsTeacherPaused() const { return IsTeacherMode() && Time::Scale() == 0; }
    /// Shows the overlay of the mode.
    void SetToolbar() const;
    /// Drops what the round before still had coming: this manager's delayed calls and routines, and the app's pending
    /// call. A teacher may step to another round in the middle of a reaction.
    void AbandonRound();

protected:
    /// The entries of one type in the launched word list; none for an empty key or without a list.
    Words Load(std::string_view key);
    /// False for a list that is empty, which the game then says that it cannot play.
    static bool HasEntries(const Words& list);
};

}  // namespace pemby::Quest
