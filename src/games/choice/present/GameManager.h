// The presents: three of them open, and the child taps the one whose balloon answers the question.
#pragma once

#include "games/choice/common/FadingQuiz.h"

namespace pemby::Present {

using Choice::ContentsType;

/// The lists stay in file order, and entry i of each belongs to question i.
class GameManager : public Choice::QuizManager {
public:
    static inline Ref<GameManager> instance;

    bool eachExample = true;  ///< Each question has a list of examples of its own.
    ContentsType questionOutputType = ContentsType::IMAGE;
    ContentsType exampleOutputType = ContentsType::IMAGE;

    Words questionWord;
    Words answerWord;  ///< What a right answer reveals.
    std::vector<Words> exampleWord;
    std::vector<int> roundArrayIndex;  ///< The question of each round.

    void InitGame();
    void LoadContentsData();

    size_t QuestionIndex() const { return size_t(roundArrayIndex.at(size_t(currentRound))); }
    const Word& QuestionWord() const { return questionWord.at(QuestionIndex()); }

protected:
    void OnCreate() override;
};

class Question : public Choice::FadingQuestion {
public:
    void SetRound() override;
    void ClearRound() override;

protected:
    const Word& Asked() const override { return GameManager::instance->QuestionWord(); }
    ContentsType Medium() const override { return GameManager::instance->questionOutputType; }
};

class Examples : public Choice::FadingExamples {
public:
    void SetRound() override;
    void OnClickObject(int objectNum) override;

protected:
    ContentsType Medium() const override { return GameManager::instance->exampleOutputType; }
};

}  // namespace pemby::Present
