// The crystal ball: a picture comes up in the ball and fades, and the child taps the planet that goes with it.
#pragma once

#include "games/choice/common/FadingQuiz.h"

namespace pemby::FadeInOut_1_1 {

using Choice::ContentsType;

/// Whether the example words are the questions too, or the questions are a list of their own.
enum class GameType { SAME = 0, NOT_SAME = 1 };
/// Which list has an entry for each round. QUESTION needs NOT_SAME.
enum class RoundStandard { EXAMPLE = 0, QUESTION = 1 };

class GameManager : public Choice::ZoomingQuiz {
public:
    static inline Ref<GameManager> instance;

    GameType isQuestionSameInExample = GameType::SAME;
    RoundStandard roundStandard = RoundStandard::EXAMPLE;
    ContentsType questionContentsType = ContentsType::IMAGE;
    ContentsType exampleContentsType = ContentsType::IMAGE;

    Words wordInfo;    ///< The examples, shuffled.
    Words differWord;  ///< With NOT_SAME, the question of each round.

    void InitGame();
    void LoadContentsData();

    bool HasOwnQuestions() const { return isQuestionSameInExample == GameType::NOT_SAME; }
    /// Several questions share an example, as words share their first letter.
    bool HasFewerWords() const {
        return roundStandard == RoundStandard::QUESTION && wordInfo.size() < differWord.size();
    }
    const Word& QuestionWord() const { return (HasOwnQuestions() ? differWord : wordInfo).at(size_t(currentRound)); }
    /// The place in `wordInfo` of the example that answers this round.
    int AnswerIndex() const;
    bool IsRight(const Word& example) const;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void PairQuestionsWithWords();
    void KeepAnswerableQuestions();
};

class Question : public Choice::FadingQuestion {
public:
    void ViewQuestion() override;
    void ClearRound() override;

protected:
    const Word& Asked() const override { return GameManager::instance->QuestionWord(); }
    ContentsType Medium() const override { return GameManager::instance->questionContentsType; }
};

class Examples : public Choice::FadingExamples {
public:
    void SetRound() override;
    void OnClickObject(int objectNum) override;
    void MakeNoDupleExample();
    void MixArray();

protected:
    ContentsType Medium() const override { return GameManager::instance->exampleContentsType; }

private:
    void AnswerRight(int slot);
};

}  // namespace pemby::FadeInOut_1_1
