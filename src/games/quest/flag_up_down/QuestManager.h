// The flag quiz's rounds: what is asked, what the two flags carry, and the taps on them.
#pragma once

#include "games/quest/flag_up_down/GameManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::FlagUpDown {

class QuestManager : public Quest::RoundStepper {
public:
    static inline Ref<QuestManager> instance;

    Ref<WordCard> question;
    Ref<WordCard> leftFlag;
    Ref<WordCard> rightFlag;

    void SetConfig();
    /// Takes the question and the flags' items away.
    void ClearCards();
    void SetRound() override;
    /// Sets the round up also when the index does not move.
    void SetGame(int count) override;

    void QuestSound(Function callback);
    void QuestClickSound() { QuestSound({}); }
    void LeftSound() { FlagSound("LeftSound", leftWord); }
    void RightSound() { FlagSound("RightSound", rightWord); }

    void onLeftDown();
    void onRightDown();
    void onFalseOrder();

protected:
    void OnCreate() override { instance = this; }

private:
    /// In place of an index of the answers: the flag stays bare.
    static constexpr int kNoItem = -1;

    void DealArticles();
    void DealAnswers();
    void QuestSpriteRenderer(int value);
    void LeftSpriteRenderer(int value);
    void RightSpriteRenderer(int value);
    /// Gives an answer to the left flag (0) or the right one (1).
    void RepeaterAnswer(int _confirmIndex, int value);
    Word AnswerAt(int index) const;
    void FlagSound(std::string_view side, const Word& item) const;
    void Pick(Hand hand, const Word& item) const;

    Words questionWord;
    Words anwserWord;
    Words wordSound;
    Word leftWord;
    Word rightWord;
};

}  // namespace pemby::FlagUpDown
