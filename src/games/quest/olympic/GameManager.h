// The shop quiz: three boxes flash what they hold, and the child taps the one that was asked for.
// This half keeps the state, judges the picks and gives the rewards.
#pragma once

#include <array>

#include "games/quest/common/SlotQuiz.h"
#include "games/quest/olympic/Categories.h"
#include "platform/motion/Animator.h"

namespace pemby::Olympic {

namespace SlotQuiz = Quest::SlotQuiz;
using SlotQuiz::GameState;

constexpr int kBoxes = SlotQuiz::kSlots;

class GameManager : public SlotQuiz::Game {
public:
    static inline Ref<GameManager> instance;

    GameCategory VelmoGameCategory = GameCategory::Word_To_Pic;
    GameOutPutTpye VelmoQuestOutPutTpye = GameOutPutTpye::IMAGE;
    GameOutPutTpye VelmoExampleOutPutTpye = GameOutPutTpye::IMAGE;

    Ref<Animator> characterPlayer;                ///< The shopkeeper.
    std::array<Ref<Animator>, kBoxes> etcPlayer;  ///< The boxes.

    CategoryRules Rules() const { return RulesOf(VelmoGameCategory); }
    /// The name of the item that answers `question`.
    std::string AcceptedName(const Word& question) const;
    /// Whether an item of that name answers `question`: a letter does in either case.
    bool Accepts(std::string_view name, const Word& question) const;

    void GameReady();
    /// For a round that cannot be asked: its candy's place stays empty, and the game goes on as after a right box.
    /// Through the kit's rule for a round that cannot be made.
    void PassRound(std::string_view why, Function clear);
    /// Opens the round for picks, and asks its question aloud.
    void GameStart();

    /// Judges the pick of the box at `position`.
    void QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer, int position);
    void correctSound();
    void wrongSound();
    void SuccessPlayer();
    void FailGameContiune() { GameStart(); }
    void NextRound();
    void EndingScene();

    /// Plays a state on the shopkeeper, and one on the box that was picked last.
    void SetAnimation(std::string_view chaClip, std::string_view etcClip);

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    void SayPickedWord();

    int positionIndex = 0;  ///< The box that was picked last.
};

}  // namespace pemby::Olympic
