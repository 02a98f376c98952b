// The gallery: a picture shows on the easel, and the child answers it twice, once in each row of frames.
#pragma once

#include "games/choice/common/FadingQuiz.h"

namespace pemby::FadeInOut_1_1_1 {

/// What the question, the first step and the second step show.
enum class GameType {
    IMAGE_SPELLING_WORD = 0,
    IMAGE_PARTIMAGE_PARTIMAGE = 1,
    IMAGE_PARTWORD_PARTWORD = 2,
    LETTER_IMAGE_WORD = 3
};
enum class ContentsType { TEXT = 0, IMAGE = 1, SOUND = 2 };

/// An entry of either step answers the question that has its name, whatever its picture shows.
class GameManager : public Choice::ZoomingQuiz {
public:
    static inline Ref<GameManager> instance;

    GameType gameType = GameType::IMAGE_SPELLING_WORD;
    ContentsType questionOutputType = ContentsType::IMAGE;
    float questionIntroWaitTime = 1;  ///< Seconds.
    Ref<GameObject> example1Object;   ///< The rows; their children are the slots.
    Ref<GameObject> example2Object;
    ContentsType example1OutputType = ContentsType::IMAGE;
    ContentsType example2OutputType = ContentsType::IMAGE;

    Words questionWord;  ///< Shuffled, a round each.
    Words firstStepWord;
    Words secondStepWord;

    void InitGame();
    void LoadContentsData();

    const Word& QuestionWord() const { return questionWord.at(size_t(currentRound)); }

protected:
    void OnCreate() override;
};

class Question : public Choice::FadingQuestion {
public:
    bool intro = false;  ///< Asks at once in every round.

    void SetRound() override;
    void ViewQuestion() override;

protected:
    const Word& Asked() const override { return GameManager::instance->QuestionWord(); }
    Choice::ContentsType Medium() const override;
    float FlashTime() const override;
};

}  // namespace pemby::FadeInOut_1_1_1
