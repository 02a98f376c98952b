// What the quizzes add whose pictures fade in and out: the crystal ball, the gallery and the presents.
#pragma once

#include "games/choice/common/ExampleQuiz.h"
#include "platform/draw/Camera.h"

namespace pemby::Choice {

enum class ContentsType { IMAGE = 0, SOUND = 1, TEXT = 2 };

/// A picture that comes up and fades away again while its word is said, or a speaker. A TEXT question shows nothing.
class FadingQuestion : public QuizQuestion {
public:
    Ref<SpriteRenderer> questionImage;
    SpritePtr speakerImage;
    float introWaitTime = 1;  ///< Seconds before the first round's question.
    float fadeTime = 1;       ///< Seconds.

    void SetRound() override;
    void OnClickObject() override;
    virtual void ViewQuestion();
    void FadeInQuestion();
    void FadeOutQuestion();

protected:
    /// The round's question, and how it is put.
    virtual const Word& Asked() const = 0;
    virtual ContentsType Medium() const = 0;
    /// Seconds from the start of the fade in to the start of the fade out.
    virtual float FlashTime() const { return fadeTime; }

    /// Brings the picture up, and has it fade away again.
    void Flash();
    /// Brings `picture` up as the answer. In teacher mode it stays.
    void Reveal(SpritePtr picture);
};

/// Examples that all come up together, a while after they are dealt. SOUND examples show nothing.
class FadingExamples : public QuizExamples {
public:
    void Init() override;
    void ViewExample();
    void FadeOutExample(float fadeTime) const;
    /// Fades the examples away and has the manager move on.
    void ClearRound();

protected:
    virtual ContentsType Medium() const = 0;
    /// Closes the round on a right answer: with a candy, or in teacher mode with a sound and a review.
    void Reward(int slot) const;
};

/// A quiz that moves the camera in before its first round, and out again for the celebration.
class ZoomingQuiz : public QuizManager {
public:
    /// Half the height of the view before and after play.
    static constexpr float kWideOrth = 4;

    bool cameraWork = true;
    Vec2 zoomPosition;
    float zoomOrth = kWideOrth;

    /// Does nothing until the camera has arrived.
    void SetGame(int round) override;
    void EndGame();

protected:
    /// Moves the camera in; round 0 starts when it arrives.
    void ZoomIn();
    void Finish() override;

private:
    bool Zooming() const { return cameraWork && mainCamera->orthographicSize != zoomOrth; }

    Ref<Camera> mainCamera;
};

}  // namespace pemby::Choice
