// The river jump: tiles float past a frog or a penguin, and the child makes it jump onto the one that is asked for.
// This part keeps the state, judges the jumps and gives the rewards.
#pragma once

#include "games/quest/common/CountDriven.h"
#include "games/quest/moving_jump/Categories.h"
#include "games/quest/moving_jump/PlayerControl.h"
#include "platform/draw/Image.h"

namespace pemby::Moving_jump {

enum class GameState { SET = 0, INTRO = 1, READY = 2, START = 3, WAITTING = 4, GAMEOVER = 5 };

class GameManager : public Quest::CountDrivenGame {
public:
    static inline Ref<GameManager> instance;

    GameCategory VelmoGameCategory = GameCategory::Pic_To_Pic;
    GameState VelmoGameState = GameState::SET;
    GameLetterStyle VelmoGameLetterStyle = GameLetterStyle::Default;
    GameLetterSplit VelmoGameLetterSplit = GameLetterSplit::FIRST;
    GameCharacters VelmoGameCharacters = GameCharacters::Frog;

    Ref<PlayerControl> _playerControl;
    Ref<GameObject> backCanvas;
    Ref<Image> blackScreenObj;  ///< Covers the set-up, and fades away.

    CategoryRules Rules() const { return RulesOf(VelmoGameCategory); }
    /// The letter of `word` that a letter question or a letter tile stands for.
    std::string LetterOf(const Word& word) const;
    /// The "phonics" entry of a word's first letter, or null.
    const Word* PhonicsOf(const Word& word) const;
    /// Where the question or the tile is only a letter, any word with that letter is right.
    bool Answers(const Word& tile, const Word& question) const;
    /// Whether a word is left out of the lane of `question`.
    bool IsSkipped(const Word& tile, const Word& question) const;

    void AppConfig();
    void GameIntro();
    void GameReady() { VelmoGameState = GameState::READY; }
    void GameStart();
    void alphaHideColor();
    void alphaShowColor();

    void QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer);
    void correctSound();
    void wrongSound();
    void SuccessPlayer();
    void FailPlayer();
    void NextRound();
    void EndingScene();

    void PlayerIdleAni() const { _playerControl->PlayerIdleAni(); }
    void PlayerSuccessAni() const { _playerControl->PlayerSuccessAni(); }
    void PlayerFailAni() const { _playerControl->PlayerFailAni(); }
    // This game has no sound or place of the child's own to set.
    static void UserSound() {}
    static void FrogPosition() {}

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    void ShowFadeScreen(bool shown) const;

    Color FadeOutColor;
};

inline GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace pemby::Moving_jump
