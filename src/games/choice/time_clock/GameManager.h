// The clock game: the child turns the hands to a time, or picks the words for the time that they show.
#pragma once

#include "games/choice/common/ExampleQuiz.h"

namespace pemby::TimeClock {

using Choice::ProjectType;
enum class GameType { SET_CLOCK = 0, CLICK_EXAMPLE = 1 };
enum class ClockExpression { NUMBER_ONLY = 0, O_CLOCK = 1, IT_S_O_CLOCK = 2 };

/// A word's name is a time such as "3:30". Angles are degrees counter-clockwise from 12, from 0 up to 360.
class GameManager : public Component, public ICount {
public:
    static inline Ref<GameManager> instance;

    std::string resourceJsonFile;  ///< The word list, unless the launch names another.
    ProjectType projectType = ProjectType::GAME;
    GameType gameType = GameType::SET_CLOCK;
    ClockExpression clockExpression = ClockExpression::NUMBER_ONLY;
    GameState gameState = GameState::READY;

    Ref<Count> count;
    Ref<Animator> clockAnimator;
    Ref<GameObject> hourHand, minuteHand;
    Ref<Text> hourText, minuteText;  ///< The time to set.
    Ref<GameObject> exampleObjects;  ///< The texts below it are the boxes to pick from.
    ClipPtr questionSound;
    Ref<SoundEffect> correctSound, wrongSound;
    /// Whether an answer was right, for the stage to react.
    Event<bool> judged;

    void SetGame(int receivedRound) override;
    /// Rewards the first right setting of a round.
    bool CheckClockHandsAnswer();
    void OnClickObject(int objectNumber);
    void ClearRound();

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    const Word& RoundWord() const { return wordInfo.at(size_t(round)); }
    void ScrambleHands();
    void DealExamples();
    void Succeed();
    void RewardPick();

    Words wordInfo;
    int round = -1;
    int answerHour = 0;
    int answerMinute = 0;
    std::vector<Ref<Text>> exampleText;
    Words example;  ///< The time behind each text.
};

}  // namespace pemby::TimeClock
