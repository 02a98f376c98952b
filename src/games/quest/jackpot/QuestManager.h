// The slot machine's rounds: the word on the four reels, the order of the spin, and the taps on letters.
#pragma once

#include "games/quest/jackpot/GameManager.h"
#include "games/quest/jackpot/RollControl.h"

namespace pemby::_Game_Jackpot_Jackpot {

class QuestManager : public Quest::RoundStepper {
public:
    static inline Ref<QuestManager> Instance;

    Ref<GameObject> _BinArea;  ///< Marks the blank.
    Ref<RollControl> QuestControll;
    Ref<RollControl> FirstControll;
    Ref<RollControl> MiddleControll;
    Ref<RollControl> LastControll;

    void setConfig();
    void SetRound() override;
    void RollControllStart();

    /// Says the word.
    void onQuestDown();
    void onFirstDown(const std::string& value) { OnLetterDown(ReelMode::First, value); }
    void onMiddleDown(const std::string& value) { OnLetterDown(ReelMode::Middle, value); }
    void onLastDown(const std::string& value) { OnLetterDown(ReelMode::Last, value); }

    void onAnswerWordRollZeroTurn();
    // Every reel holds the same word, so these all say it.
    void SoundPlay() { FirstSound(); }
    void FirstSound() { onQuestDown(); }
    void MiddleSound() { onQuestDown(); }
    void LastSound() { onQuestDown(); }
    void phonicsSound() { onQuestDown(); }

protected:
    void OnCreate() override { Instance = this; }

private:
    RollControl& Reel(ReelMode mode) const;
    /// Makes the word at that index the target of a reel that is shown.
    void Aim(ReelMode mode, int value) const;
    void QuestSpriteRenderer(int value) const { Aim(ReelMode::Quest, value); }
    void TopSpriteRenderer(int value) const { Aim(ReelMode::First, value); }
    void MiddleSpriteRenderer(int value) const { Aim(ReelMode::Middle, value); }
    void BottomSpriteRenderer(int value) const { Aim(ReelMode::Last, value); }

    void QrollStart();
    void TrollStart();
    void MrollStart();
    void BrollStart();
    void RollControllStop();
    void OnLetterDown(ReelMode mode, const std::string& letter);

    Words anwserWord;  ///< The words, shuffled.
};

}  // namespace pemby::_Game_Jackpot_Jackpot
