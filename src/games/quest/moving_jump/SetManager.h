// One stage of the jump: a bank, the question, and the lane with its tiles.
#pragma once

#include "games/quest/moving_jump/AnswerManager.h"
#include "games/quest/moving_jump/LoopManager.h"

namespace pemby::Moving_jump {

/// Only the stage of the current round shows its question and the faces of its tiles, so that a child who sees three
/// lanes at once knows which one counts.
class SetManager : public Component {
public:
    Ref<GameObject> sign;  ///< Carries the question.
    Ref<WordCard> question;
    Ref<GameObject> aim;  ///< Marks where a tile should be when the child taps.
    Ref<GameObject> bg1;
    Ref<GameObject> bg2;
    Ref<LoopManager> _loopManager;
    Ref<AnswerManager> _answerManager;

    /// Makes it the stage of that index, from 0. The last one has no question and no tiles.
    void setConfig(int value);
    /// For every stage, whichever round starts.
    void OnRoundStart();
    /// Reveals the answer after a right jump.
    void CheckAnswerWord(const Word& checkWord) const;

    // Taps on the stage and on its question.
    void OnUserClick();
    void OnMissionSound();

protected:
    void Start() override { _loopManager->isLoop = true; }

private:
    bool IsCurrent() const;
    void ShowQuestion() const;

    int roundIndex = 0;
};

}  // namespace pemby::Moving_jump
