// The word rockets: three words fly in, each cut in two, and the child picks both pieces of the one that is asked for.
// This half keeps the state, judges the picks and gives the rewards.
#pragma once

#include "games/quest/common/SlotQuiz.h"
#include "platform/motion/Animator.h"

namespace pemby::WordPuzzleMatch {

namespace SlotQuiz = Quest::SlotQuiz;
using SlotQuiz::GameState;

/// Where words are cut: at whichever end has one of the lesson's letters, after the first letter, or before the last.
enum class GameCategory { Pic_word_Word = 0, Pic_Phonics_Word = 1, Pic_Word_Phonics = 2 };
enum class GameQuestOutPutTpye { IMAGE = 0, TEXT = 1, SOUND = 2 };
/// With IMAGE a letter shows as its picture. The rest of a word has none, and is always written.
enum class GameAnswerOutPutTpye { IMAGE = 0, TEXT = 1 };

class GameManager : public SlotQuiz::Game {
public:
    static inline Ref<GameManager> instance;

    GameCategory VelmoGameCategory = GameCategory::Pic_word_Word;
    GameQuestOutPutTpye VelmoQuestOutPutTpye = GameQuestOutPutTpye::IMAGE;
    GameAnswerOutPutTpye VelmoExampleOutPutTpyeLeft = GameAnswerOutPutTpye::TEXT;
    GameAnswerOutPutTpye VelmoExampleOutPutTpyeRight = GameAnswerOutPutTpye::TEXT;

    Ref<Animator> characterPlayer;  ///< The astronaut.
    Ref<Animator> etcPlayer;        ///< The alien.

    void GameReady() { VelmoGameState = GameState::READY; }
    void GameStart();

    /// Judges the pick of the rocket that `pickedAt` names: "TL", "TR", "CL", "CR", "BL" or "BR".
    void QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer, const std::string& pickedAt);
    void wrongSound();
    void FailGameContiune() { GameStart(); }
    /// Both pieces have been found.
    void ConfirmSound();
    void correctSound();
    void NextRound();
    static void EndingScene();

    void PlayerIdleAni() const { Trigger("idle", "idle"); }
    void PlayerSuccessAni() const { Trigger("success", "succees"); }
    void PlayerFailAni() const { Trigger("fail", "fail"); }

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    void Trigger(std::string_view character, std::string_view etc) const;

    std::string position;  ///< Of the last pick.
};

}  // namespace pemby::WordPuzzleMatch
