// What the games share in which the child brings a hitter into the target that answers: their rounds and their field.
#pragma once

#include "games/catch/common/Lesson.h"
#include "kit/GameState.h"
#include "kit/SoundEffect.h"
#include "kit/rounds/Count.h"

namespace pemby::Catch {

/// Play can be steered, Action is coming in, and Crash follows a contact.
enum class PlayerState { Play = 0, Action = 1, Crash = 2, Death = 3 };

/// The fields and steps that the three `GameManager`s have in common. Their questions and answer rules are their own.
class TargetRunner : public Component, public ICount {
public:
    bool isMaterial = false;  ///< Teacher mode.
    Words wordInfo;           ///< A round each.
    Ref<Count> count;
    int maxRound = kCandyPerWord;
    std::string resourceJsonFile;  ///< The word list, unless the launch names another.
    Ref<SoundEffect> correctSoundEffect;
    Ref<SoundEffect> wrongSoundEffect;

    GameState gameState() const { return _gameState; }
    virtual void SetGameState(GameState state) { _gameState = state; }

    void SetGame(int round) override;
    virtual void NextQuiz(int round) = 0;
    void SetMax() const { SetCandies(maxRound, wordInfo); }

protected:
    /// Loads and shuffles `wordInfo`, and gives the counter a round for each.
    void LoadRounds();
    /// A further list of the same file.
    Words Load(std::string_view type) const;
    /// From 0.
    int Round() const { return count->count() - 1; }
    const Word& RoundWord() const { return WordAt(wordInfo, Round()); }

private:
    GameState _gameState = GameState::READY;
};

/// A runner that sends its targets in from the right, one after the other.
class SpawningRunner : public TargetRunner {
public:
    Template targetObj;
    float targetSpeed = -2;  ///< Units a second; negative, which is leftwards.
    float speedDf = 4;       ///< Units from one target to the next.

    /// END brings the celebration, except in teacher mode.
    void SetGameState(GameState state) override;
    void End();

protected:
    void Start() override;
    /// Seconds from one target to the next.
    float SendingGap() const { return speedDf / -targetSpeed; }
    /// Gives a candy and schedules what follows it. True when that is another round.
    bool Reward();
};

}  // namespace pemby::Catch
