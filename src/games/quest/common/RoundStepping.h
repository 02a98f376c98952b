// What the quest games share that step their rounds themselves: the flags, the slot machine and the bubbles.
#pragma once

#include "games/quest/common/QuestGame.h"
#include "kit/rounds/Count.h"

namespace pemby::Quest {

/// The fields and steps that the three `GameManager`s have in common. Their states and rules are their own.
class RoundSteppingGame : public QuestGame {
public:
    GamePlayMode GPM = GamePlayMode::GAME;
    Words questionWord;  ///< A round each.

    bool IsTeacherMode() const final { return GPM == GamePlayMode::MATERIAL; }
};

/// The slot machine's and the bubbles' additions: a dark screen at the start, and a slot for one delayed call.
class FadeInGame : public RoundSteppingGame {
public:
    Ref<Image> blackScreenObj;
    Ref<GameObject> backCanvas;

    /// There is one slot, apart from the app's one pending call. A second call before the first is due cancels
    /// nothing: both then run the newer callback.
    void DelayedCall(float delay, Function call);
    void ReturnCallFunc() { _callBack(); }
    void EndingEffectShow();

    void FadeOutBlackScreen(float delay, Function onClear = {});

private:
    Function _callBack;
};

/// What the three `QuestManager`s have in common. In child mode the index moves by itself, and the counter stays off.
/// In teacher mode only the counter moves it.
class RoundStepper : public Component, public ICount {
public:
    Ref<Count> _countManager;
    int maxQuest = 0;
    int currentRound = 0;  ///< Into the shuffled questions.
    Word questWord;

    virtual void SetRound() = 0;
    /// Moves one round toward `count`, however far off that is, and sets the round up if it moved.
    void SetGame(int count) override;
    void StepOn(const RoundSteppingGame& game);

    void OnMaterialNextRoundDown();
    void OnMaterialPrevRoundDown();
    /// Back to the first round.
    virtual void OnMaterialRePlayDown();

protected:
    /// Notes the number of rounds, and in teacher mode switches the counter on.
    void CountRounds(const RoundSteppingGame& game, int rounds);
    /// Runs just before a teacher's button moves the counter.
    virtual void LeaveRound() {}
};

}  // namespace pemby::Quest
