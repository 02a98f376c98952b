// The filling station: a customer asks, and the pump that shows the answer fills it up.
#pragma once

#include "games/choice/common/ExampleQuiz.h"

namespace pemby::GasStation {

enum class OutputType { IMAGE = 0, TEXT = 1, SOUND = 2, FIRSTBLANK = 3, MIDDLEBLANK = 4, ENDBLANK = 5 };
/// With `AIR_SOUND` a sound question shows the speaker's backdrop in place of the speaker.
enum class OutputType2 { NO = 0, AIR_SOUND = 1 };
enum class QuestionType {
    BLACKIMAGE_IMAGE = 0,
    SOUND_IMAGE = 1,
    IMAGE_ALPHABET = 2,
    FIRSTBLANK_ALPHABET = 3,
    MIDDLEBLANK_ALPHABET = 4,
    WORD_IMAGE = 5,
    ENDBLANK_ALPHABET = 6
};
enum class CharactorType { CAR = 0, Airplane = 1, Elephant = 2, Submarine = 3, Spaceship = 4 };

/// A stage wires the pictures and texts that its output type uses. Where the answer takes the place of a text,
/// `blankText` is that same text.
class Question : public Choice::QuizQuestion {
public:
    Ref<SpriteRenderer> questionImage;
    Ref<SpriteRenderer> speakerBackImage;
    Ref<Text> questionText;
    Ref<GameObject> childObject;  ///< Holds an object for each word, named after it, when the question is one.
    Ref<Text> blankText;
    Ref<Text> leftText;
    Ref<Text> rightText;
    SpritePtr speakerImage;
    Vec2 pos;  ///< Where the stage put the parent of `blankText`.

    void Init() override;
    void SetRound() override;
    void OnClickObject() override;
    void PlayAnimation(std::string_view triggerName) override { animator->SetTrigger(triggerName); }
    void SetOriginImage(SpritePtr image) const;
    /// `text` may hold tags.
    void SetBlankText(std::string text) const;

private:
    void Show(const Word& word) const;
    void ShowFirstBlank(const std::string& name) const;
};

class Examples : public Choice::QuizExamples {
public:
    /// The slot that has been found right.
    Event<int> pumped;

    void SetRound() override;
    void OnClickObject(int ojectNumber) override;

private:
    void Reward(int slot);
};

/// In child mode it steps the rounds itself, and the counter stays at 1.
class GameManager : public Choice::QuizManager {
public:
    static inline Ref<GameManager> instance;

    QuestionType questionType = QuestionType::BLACKIMAGE_IMAGE;
    OutputType questionOutputType = OutputType::IMAGE;
    CharactorType questionCharactorType = CharactorType::CAR;
    bool isQuestionObject = false;  ///< The question is an object of the stage instead of a picture or a text.
    OutputType exampleOutputType = OutputType::IMAGE;
    OutputType2 questionOutputType2 = OutputType2::NO;
    Words questionWord;  ///< In the order of the rounds.
    Words examplesWord;

    void Init();
    /// The round after the last is the ending.
    void SetGame(int round) override;
    void ClearRound() override { SetGame(currentRound + 1); }
    void AnswerCorrect();
    void EndGame() { Finish(); }
    void ResetGame();

    const Word& Asked() const { return questionWord.at(size_t(currentRound)); }

protected:
    void Start() override;

private:
    void StartCounter();
};

}  // namespace pemby::GasStation
