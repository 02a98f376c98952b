// The frog game: winged bubbles carry words over a pond, and the frog eats the one that the child taps.
// The manager asks, judges and sends the bubbles.
#pragma once

#include "games/catch/catch_top/StudyTypes.h"
#include "games/catch/common/Lesson.h"
#include "games/catch/common/QuizBoard.h"
#include "kit/GameState.h"

namespace pemby::CatchTop {

class CatchObject;
class Player;

/// Bubbles start at its object, and fly to the left.
class GameManager : public Component {
public:
    static inline Ref<GameManager> inst;

    int MiddleNum = 1;
    StudyType studyType = StudyType::STUDY;
    bool isMaterial = false;
    Words wordInfo;
    Words wordInfoB;  ///< The pictures that IMAGE_IMAGE asks with.
    Words extraWord;
    Words phonicsInfo;
    Words listShuffleWord;  ///< The pictures that still fly.
    int round = 0;          ///< From 0. It passes the last round with the last answer.
    int maxRound = Catch::kCandyPerWord;

    Ref<Catch::QuizBoard> answerWindow;
    Ref<Catch::QuizBoard> quizAlphabetWindow;  ///< Empty in IMAGE_IMAGE, behind its picture.
    Ref<Catch::QuizBoard> quizWordWindow;
    Ref<Catch::QuizBoard> quizSoundWindow;
    /// The picture that IMAGE_IMAGE asks with. It stays up until the next question takes its place.
    Ref<SpriteRenderer> quizImgObj;
    std::vector<Template> catchObject;  ///< Each makes a `CatchObject`.
    Ref<Player> player;
    Ref<GameObject> mouse;  ///< The frog's mouth.

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    bool IsPlayingOrWaiting() const { return _gameState == GameState::PLAY || _gameState == GameState::WAIT; }
    StudyRules Rules() const { return RulesOf(studyType); }
    /// Past the last round, still the last.
    const Word& RoundWord() const;

    void SetMax() const { Catch::SetCandies(maxRound, wordInfo); }
    void SetQuizWindow();
    /// Plays the question's letter or word.
    void SayQuestion() const;
    bool CheckAnswer(const Word& checkWord);
    /// Shows and says the answer; then the frog cheers and the round is counted.
    void ShowText(const Word& showWord_catch, const Word& showWord_lound);
    void ResetAllWindow() const;

    Routine MakeObject();
    /// Gives an extra word to the first bubble that still carries the word just eaten.
    void findObjNameChack();

protected:
    void OnCreate() override;
    void Start() override;

private:
    /// The round word, or the round's second picture where there are any.
    const Word& Asked() const;
    /// The position of the letter that is tested.
    int TestedLetter() const;
    std::string KeyOfName(const std::string& name) const;
    bool Answers(const Word& word) const;
    Catch::Notice AnswerNotice(const Word& eaten, const Word& roundWord) const;
    void KeepAnswerFlying();
    void ShowPicture(const SpritePtr& picture);

    Word NextPicture();
    Word NextLetter();
    CatchObject& SendBubble(const Word& word);

    GameState _gameState = GameState::READY;
    std::string ckName;     ///< The name last found right by its initial or prefix.
    size_t listIndex = 0;   ///< The next of `listShuffleWord`.
    size_t extrasUsed = 0;  ///< Appended to that list so far.
    int lastExtra = 0;      ///< The extra word of the previous bubble of BLANK_ALPHABET_E.
};

}  // namespace pemby::CatchTop
