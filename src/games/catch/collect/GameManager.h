// The farmyard game: the child drags into a pen what the keeper asks for, and presses OK.
// The manager asks, lays out the items and judges the pen.
#pragma once

#include "games/catch/collect/StudyTypes.h"
#include "games/catch/common/Lesson.h"
#include "games/catch/common/QuizBoard.h"
#include "kit/GameState.h"
#include "kit/rounds/Count.h"

namespace pemby::Collect {

class CollectObject;
class Fence;
class Player;

class GameManager : public Component, public ICount {
public:
    static constexpr int kItemCount = 10;
    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::SOUND_IMAGE;
    bool isMaterial = false;
    Words wordInfo;
    Words subWordInfo;
    int round = 0;
    int maxRound = Catch::kCandyPerWord;
    Ref<Catch::QuizBoard> quizWindow;
    SpritePtr ObjSprite;  ///< What is counted; without it, one of the words.
    Template collectObj;  ///< Makes a `CollectObject`.
    Ref<Fence> fence;
    std::vector<Ref<CollectObject>> listObject;
    Ref<GameObject> OkBtn;
    Ref<Player> player;
    std::vector<int> quizNum;  ///< The number that each round asks for. A round beyond it asks for its own number.
    Ref<Count> count;
    Words subList;  ///< The words of this round's items.
    bool endIntro = false;
    ClipPtr candyStart;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    void SetMax() const { Catch::SetCandies(maxRound, wordInfo); }
    void SetGame(int receivedRound) override;
    /// Clears the round and, unless the game is over, lays it out anew.
    void ResetAll();
    void SetNextRound();
    void SetQuiz();
    void StatePlay() { _gameState = GameState::PLAY; }
    void SayQuestion() const;

    void MakeObject();
    void MakeMixList(const Words& questionWords, const Words& answerWords);
    void MakeAlphabetList();

    /// An item that must cross the pen's edge before the pen is right, or null.
    CollectObject* FirstAmiss() const;
    bool CheckAnswer() const;
    /// Says the answer, after which comes `Correct`.
    void ShowText();
    void Correct();

protected:
    void OnCreate() override;
    void Start() override;

private:
    StudyRules Rules() const { return RulesOf(studyType); }
    int Target() const;
    /// The round's word, letter or sentence. A number has only its name.
    Word Asked() const;
    /// The last entry of the second list with the name that is asked for, or an empty word.
    const Word& Namesake() const;
    /// Whether the round's word is asked by the sound of its first letter.
    bool AskedByLetter() const;
    bool Matches(const Word& word, const std::string& asked) const;
    /// False where the content gives the round nothing to collect, nor a picture of what it asks.
    bool CanBeAnswered() const;
    /// Goes on to the next round, or to the end after the last.
    void PassRound();
    void Finish();

    void DealWords();
    void MakeRandomList(const Words& words);
    void FillUp(const Words& words);
    /// Makes sure that one of the items that are laid out answers, taking it from `words` where none does.
    void KeepAnAnswer(const Words& words);
    /// Lays out the round's own word where the mix has nothing that answers.
    void DealAsked();
    int PennedAtFirst() const;

    GameState _gameState = GameState::READY;
};

}  // namespace pemby::Collect
