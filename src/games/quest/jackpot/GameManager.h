// The slot machine's flow: the lever, the judging of a letter, and the reward.
#pragma once

#include "games/quest/common/RoundStepping.h"
#include "games/quest/jackpot/Spelling.h"
#include "platform/motion/Animator.h"

namespace pemby::_Game_Jackpot_Jackpot {

/// Both play alike: the picture shows, and the word is said.
enum class GameCategory { Pic_To_Text = 0, Sound_To_Text = 1 };
enum class GameState { SET = 0, INTRO = 1, READY = 2, START = 3, MIX = 4, WAITTING = 5, GAMEOVER = 6 };

class GameManager : public Quest::FadeInGame {
public:
    static inline Ref<GameManager> instance;

    GameCategory GCG = GameCategory::Pic_To_Text;
    GameState GS = GameState::SET;
    Spelling spelling;

    ClipPtr btnEffect;
    Ref<Animator> _playAnimator;  ///< The lever.
    Ref<Animator> _lightAnimator;
    Ref<Animator> showman;      ///< Stands by, and feels with the child.
    Ref<GameObject> leverHint;  ///< On while the lever waits for a pull.

    void GameIntro();
    void OnGoBtnDown();
    /// Drops what is left of the round before. A spin that the teacher has stepped into starts over for the new word.
    void OnRoundSetUp();
    /// Opens the round for taps.
    void GameStart();
    void QuestCheckWordConfirm(const std::string& userAnswer, const std::string& adminAnswer);

protected:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override { leverHint->SetActive(TakesPull()); }

private:
    bool TakesPull() const { return GS == GameState::SET && !isDoubleClick && !questionWord.empty(); }

    void AppConfig();
    void alphaColor();
    void NextRound();
    void BeforeNextRollset();
    void rouletteStart();
    void animatorPlay(std::string_view comand);
    void CheckEndingComplete();
    void ResetStage() { GS = GameState::START; }

    bool isFirst = true;         ///< The lever has not been pulled yet.
    bool isDoubleClick = false;  ///< A pull is being carried out.
};

}  // namespace pemby::_Game_Jackpot_Jackpot
