// The dinosaur run: a little dinosaur jumps over hurdles, and up at the fruit that answers the question.
// The manager keeps the lists and the question, and sends the items.
#pragma once

#include "games/catch/common/Lesson.h"
#include "games/catch/common/QuizBoard.h"
#include "games/catch/jump_touch/StudyTypes.h"
#include "kit/GameState.h"

namespace pemby::JumpTouch {

class DinoController;
class UIManager;

/// Items are its children, as is all scenery that stops with them.
class GameManager : public Component {
public:
    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::STUDY;
    Words wordInfo;  ///< In PHONICS_IMAGE it shrinks as words are answered.
    Words shadowInfo;
    Words phonicsInfo;
    Words extraInfo;
    int maxRound = Catch::kCandyPerWord;
    bool isQuiz = false;  ///< Whether the next item is a quiz item or a hurdle.
    bool extraEdded = false;
    Ref<DinoController> dinoController;
    Ref<UIManager> uIManager;  ///< In teacher mode only.
    Ref<Catch::QuizBoard> quizWindow;
    Template quizObject;  ///< This and the next make a `CatchObject`.
    Template hurdleObject;
    float makeSpeed = 1.5f;              ///< Seconds between two items.
    std::string blankBoxColor = "1111";  ///< In hex: the box over a hidden last letter.
    std::vector<std::string> answeredList;
    int MiddleNum = 0;

    // What the items share.
    int quizNum = 0;        ///< The question's place in `wordInfo`; in PHONICS_IMAGE, in `phonicsInfo`.
    int rotateNum = 0;      ///< The picture that is next; in SHADOW_IMAGE, the one that came last.
    bool isAnswer = false;  ///< Keeps the answer from being sent on purpose twice running.

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    Task task() const { return TaskOf(studyType); }
    int WordCount() const { return int(wordInfo.size()); }
    /// The position of the letter that a word is asked for.
    int CheckedLetter() const;

    void SetMax() const { Catch::SetCandies(maxRound, wordInfo); }
    void start2();
    Routine MakeObject();
    void DestroyItems() const;

    /// Shows the word with its checked letter hidden, or else in red.
    void BlankQuizWindowSetting(int setNum, bool blank);
    void ImgWindowSetting(int setNum);
    /// Shows a text or a picture, which `QuizSound` then says as `spoken`.
    void ShowQuestion(const Catch::Notice& notice, const Word& spoken);
    void QuizSound();

protected:
    void OnCreate() override { inst = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void LoadLists();
    void ShowLastLetter(const Word& word, bool blank);

    GameState _gameState = GameState::READY;
    Word asked_;
};

}  // namespace pemby::JumpTouch
