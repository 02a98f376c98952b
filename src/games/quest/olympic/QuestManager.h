// The shop quiz's rounds: dealing the boxes, showing the question and taking the taps.
#pragma once

#include "games/quest/olympic/GameManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Olympic {

class QuestManager : public SlotQuiz::Rounds {
public:
    static inline Ref<QuestManager> instance;

    Ref<WordCard> question;
    std::array<Ref<WordCard>, kBoxes> answers;  ///< One on the front of each box.

    /// The local x at which an answer lies on its box.
    static constexpr float kAnswerX = 0.8f;

    void SetGame(int count) override;

    // The set-up of a round, in order.
    void SetRound();
    void QuestSpriteRenderer();
    /// Puts the example `value` into the box `confirmIndex`.
    void RepeaterAnswer(int confirmIndex, int value);
    void Answer1SpriteRenderer(int value) { RepeaterAnswer(0, value); }
    void Answer2SpriteRenderer(int value) { RepeaterAnswer(1, value); }
    void Answer3SpriteRenderer(int value) { RepeaterAnswer(2, value); }
    void SetExamplesPosition();
    void SetPlayQuestion();
    void ShowQuestion();

    /// Whether two names look alike in this category.
    static bool ifElseStringCompare(const std::string& wordA, const std::string& wordB);

    // Taps.
    void OnQuestDown();
    void OnAnswer1Down() { OnAnswerDown(0); }
    void OnAnswer2Down() { OnAnswerDown(1); }
    void OnAnswer3Down() { OnAnswerDown(2); }

    /// Lifts the item out of a right box.
    void ShowExample(int boxIndex);
    /// Shows the item of a wrong box for a moment.
    void ShowHintExample(int boxIndex);

protected:
    void OnCreate() override { instance = this; }
    void ClearDisplays() override;

private:
    void DealExamples();
    int DrawDistractor(const SlotQuiz::ExampleMarks& marks) const;
    void OnAnswerDown(int box);
    /// The entry whose picture and sound ask the question; null for a letter that the list lacks.
    const Word* AskingWord() const;
    /// Whether the lesson has a picture or a sound of what the round asks.
    bool AsksAloud() const;
    /// The picture or the text, whichever form the settings choose.
    Drawable& QuestionLook() const;
    Drawable& AnswerLook(int box) const;

    std::array<Word, kBoxes> answerWords;
};

}  // namespace pemby::Olympic
