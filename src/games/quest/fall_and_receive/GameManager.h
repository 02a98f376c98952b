// The bubble game's flow: the judging of a catch, the catcher's reactions and the reward.
#pragma once

#include "games/quest/common/RoundStepping.h"
#include "games/quest/fall_and_receive/Categories.h"
#include "platform/motion/Animator.h"

namespace pemby::FallAndReceive {

enum class GameState { INTRO = 0, SET = 1, READY = 2, START = 3, WAITTING = 4, GAMEOVER = 5 };
enum class GameCharacter { RuviZovo = 0, DustGhost = 1, Goblin = 2 };

class GameManager : public Quest::FadeInGame {
public:
    static inline Ref<GameManager> instance;

    GameCategory GCG = GameCategory::Pic_To_Pic;
    GameState GS = GameState::SET;
    WordMode WB = WordMode::ToDefault;
    GameCharacter VelmoGameCharacter = GameCharacter::RuviZovo;
    Ref<Animator> _playerAni;

    Words exampleWord;  ///< What the bubbles carry.
    Words tempWord;     ///< What they carry in place of words that have been answered.

    void GameStart();
    void QuestCheckWordConfirm(const std::string& _userAnswer, const std::string& _adminAnswer);
    /// For a round that no example can answer: its candy's place stays empty, and the game goes on as after a catch.
    /// Through the kit's rule for a round that cannot be made.
    void PassRound(std::string_view why);

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    void AppConfig();
    /// A reaction other than "idle" opens the round again when it is over.
    void Aniplay(std::string_view value);
    void aniReset();
    void FailSound();
    void CheckEndingComplete();
    void NextRound();
};

}  // namespace pemby::FallAndReceive
