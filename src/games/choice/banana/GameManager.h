// The climb: each example that begins like the question takes the monkey one step up the palm.
#pragma once

#include "games/choice/common/ExampleQuiz.h"

namespace pemby::Banana {

enum class OutputType { IMAGE = 0, TEXT = 1, SOUND = 2, IMAGE_TEXT = 3 };
enum class QuestionType { ALPHABET_IMAGE = 0, IMAGE_ALPHABET = 1, FIRST_BLANK_IMAGE_ALPHABET = 2 };
/// The list that is shuffled and sets the number of rounds.
enum class RoundStandard { QUESTION = 0, EXAMPLE = 1 };

/// Its `animator` is the climber, whose object moves between the two markers; the three share a parent.
class Question : public Choice::QuizQuestion {
public:
    /// The font size of `questionText` at which the box of a missing letter is a little larger than its letters.
    static constexpr float kFontSize = 6.5f;

    Ref<SpriteRenderer> questionImage;
    Ref<Text> questionText;
    Ref<GameObject> startPosition;
    Ref<GameObject> endPosition;
    Vec2 oneStep;
    Word currentQuestion;

    void Init() override;
    void SetRound() override;
    void OnClickObject() override { Choice::Say(currentQuestion); }
    void BlankText(std::string_view txt) const;
    /// Both close the round to taps.
    void AnimateClimb(int round);
    void AnimateFalldown();

private:
    void Travel(Vec2 target, std::string_view state);
};

class Examples : public Choice::QuizExamples {
public:
    void SetRound() override;
    /// Says the example, and judges it once that has been heard; a further tap takes its place.
    void OnClickObject(int ojectNumber) override;
    void MakeNonDupleExample();
    void ClearRound();
    void FailRound();

private:
    void Judge(int slot);
};

class GameManager : public Choice::QuizManager {
public:
    static inline Ref<GameManager> instance;

    QuestionType questionType = QuestionType::ALPHABET_IMAGE;
    RoundStandard roundStandard = RoundStandard::EXAMPLE;
    OutputType questionOutputType = OutputType::IMAGE;
    OutputType exampleOutputType = OutputType::IMAGE;
    Words questionWord;
    Words examplesWord;

    void Init();
    void SetGame(int round) override;
    void ClearRound() override;
    void AnswerWrong() override;
    void EndGame();
    void ResetGame();

    /// The word of this round, whose first letter the question and the right example share.
    const Word& RoundWord() const;
    Question& Climber() const { return dynamic_cast<Question&>(*questionObject); }

protected:
    void OnCreate() override { Init(); }
};

}  // namespace pemby::Banana
