// The puff game: a machine, a submarine or a noodle pot puffs out words, and the child taps the one that answers.
// The manager asks, judges and sends the puffs.
#pragma once

#include "games/catch/common/Lesson.h"
#include "games/catch/exhaust_fumes/Categories.h"
#include "kit/GameState.h"
#include "kit/SoundEffect.h"
#include "kit/rounds/Count.h"
#include "platform/motion/Animator.h"

namespace pemby::ExhaustFumes {

class QuizObject;

class GameManager : public Component, public ICount {
public:
    static inline Ref<GameManager> inst;

    GameCategory VelmoGameCategory = GameCategory::Pic_To_Pic;
    GameCharStyle VelmoGameCharStyle = GameCharStyle::Machine;
    bool isMaterial = false;
    Words wordInfo;
    Words _wordInfo;  ///< The letters and endings, or the pictures that ask.
    int maxRound = Catch::kCandyPerWord;
    float delayTime = 0.9f;  ///< Seconds from puff to puff.
    Ref<Animator> player;
    Ref<QuizObject> quizWindow;
    Template smokeObject;  ///< Has a `SmokeObject` on or below its top.
    Ref<SoundEffect> correctEffect;
    Ref<SoundEffect> wrongEffect;
    Ref<Count> count;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    CategoryRules Rules() const { return RulesOf(VelmoGameCategory); }

    void SetMax() const { Catch::SetCandies(maxRound, wordInfo); }
    void SetGame(int receivedRound) override;
    /// Sends one puff.
    void MakeObject();
    bool CheckAnswer(const Word& checkWord) const;
    /// What the round sends besides its list, which lacks the answer; empty for a list that has one.
    const Word& Dealt() const { return dealt; }
    /// Says the answer, and then goes on.
    void ShowText();
    void Correct();
    void NextQuiz() { count->NextCount(); }
    void False();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    const Word& RoundWord() const { return Catch::WordAt(wordInfo, round); }
    const Word& QuizWord() const { return Catch::WordAt(_wordInfo, IndexAt(round)); }
    /// What `roundIndex` holds there; -1 outside it.
    int IndexAt(int place) const;
    bool IsAnswered(const Word& picture) const;
    bool Answers(const Word& word) const;
    void ReopenPictures();
    /// False when the content cannot make the round.
    bool DealAnswer();
    Word MissingAnswer() const;
    /// Goes on to the next round, or to the end after the last.
    void PassRound();
    Word NextWord();
    void FinishRound();

    GameState _gameState = GameState::READY;
    Words listShuffleWord;  ///< The pictures that Letter_To_Pic has had as answers.
    Words extraInfo;        ///< What flies in their place.
    std::vector<int> roundIndex;
    Word dealt;
    int wordIndex = 0;  ///< The next puff's place in its list, where the one after the last is for `dealt`.
    int round = 0;
    float checkTime = 0;  ///< Seconds of play since the last puff.
    int extraCount = 0;
};

/// The character, on the object of its animator.
class Player : public Component {
public:
    void EndIntro() { GameManager::inst->SetGameState(GameState::PLAY); }

protected:
    void Start() override { Object().Get<Animator>()->On("EndIntro", Bind(&Player::EndIntro)); }
};

class MaterialBtn : public Component {
public:
    void PauseBtn();
};

}  // namespace pemby::ExhaustFumes
