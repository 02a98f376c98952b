// What the shop quiz and the rockets share: each round deals the answer and two other words into three slots.
#pragma once

#include <array>
#include <functional>

#include "games/quest/common/CountDriven.h"

namespace pemby::Quest::SlotQuiz {

constexpr int kSlots = 3;

enum class GameState { SET = 0, INTRO = 1, READY = 2, START = 3, PAUSE = 4, MIX = 5, WAITTING = 6, GAMEOVER = 7 };

class Rounds;

/// The start-up of their `GameManager`s, and the first half of judging a pick.
class Game : public CountDrivenGame {
public:
    GameState VelmoGameState = GameState::SET;

    void AppConfig();
    void GameIntro();

protected:
    /// Loads and shuffles the questions and the lists with these type keys, and sets `questManager` going.
    void StartUp(Rounds& questManager, std::string_view examples, std::string_view phonics);
    /// Closes the round to further picks and notes this one; false when the round is not open. `note` is for the log.
    bool TakePick(const Word& userAnswer, const Word& adminAnswer, std::string_view note = {});

private:
    Ref<Rounds> rounds_;
};

/// The set-up of their `QuestManager`s.
class Rounds : public Component, public ICount {
public:
    Ref<Count> _countManager;

    void SetConfig(Game& game);
    void SetReady();

protected:
    virtual void ClearDisplays() = 0;
    /// Makes the question of the counter's round the `questWord`.
    void TakeQuestion();

    Word questWord;
    std::array<int, kSlots> shakeExamplesWord{};  ///< The example in each slot; kept from round to round.

private:
    Ref<Game> game_;
    int maxQuest = 0;
};

/// Which examples a round may still deal.
class ExampleMarks {
public:
    ExampleMarks() = default;
    ExampleMarks(const Words& examples, std::string question);

    bool IsFree(int example) const { return !marked_.at(size_t(example)); }
    /// Marks the example that goes into `slot`, of which the first holds the answer. `note` is for the log.
    void Take(size_t slot, int example, std::string_view note = {});
    /// Marks those whose names would be mistaken for the question or for `latest`, the name that was dealt last.
    void Exclude(const std::string& latest, const std::function<bool(const std::string&)>& looksAlike);

private:
    std::vector<std::string> names_;
    std::vector<bool> marked_;
    std::string question_;
};

}  // namespace pemby::Quest::SlotQuiz
