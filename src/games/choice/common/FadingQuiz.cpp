/*
 * Runs a quiz round through fades and delayed calls. SetRound leads to ViewQuestion, which says
 * the word and flashes its picture; ViewExample brings the answers up, and Reward and ClearRound
 * close the round. The parts meet in the manager's gameState and currentRound. ZoomingQuiz moves
 * the camera around all this, and as its SetGame may read that camera, ZoomIn has to run first.
 */
#include "games/choice/common/FadingQuiz.h"

#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Choice {
namespace {

// Seconds.
constexpr float kQuestionWait = 1.5f;
constexpr float kRevealTime = 1.5f;
constexpr float kExamplesFadeIn = 1;
constexpr float kExamplesFadeOut = 1.5f;
constexpr float kZoomInTime = 1;
constexpr float kEndingTime = 2;
constexpr float kZoomOutTime = 0.5f;

}  // namespace

void FadingQuestion::SetRound() {
    if (Medium() == ContentsType::TEXT) return;
    // The answer that a teacher's round leaves standing is not the next round's.
    if (quiz->IsTeacherMode()) Utils::FadeOut(*questionImage, 0);
    if (quiz->currentRound == 0) {
        PlayAnimation("intro");
        Invoke(&FadingQuestion::ViewQuestion, introWaitTime);
    } else if (quiz->IsTeacherMode()) {
        ViewQuestion();
    } else {
        Invoke(&FadingQuestion::ViewQuestion, kQuestionWait);
    }
}

void FadingQuestion::ViewQuestion() {
    Say(Asked());
    if (Medium() == ContentsType::SOUND) {
        // The speaker comes up at once and stays, as no fade-out is scheduled for it.
        questionImage->sprite = speakerImage;
        Utils::FadeIn(*questionImage, 0);
    } else if (Medium() == ContentsType::IMAGE) {
        questionImage->sprite = Asked().image;
        Flash();
    }
}

void FadingQuestion::OnClickObject() {
    const bool playing = quiz->gameState == GameState::PLAY;
    if (playing || quiz->gameState == GameState::REVIEW) Say(Asked());
    if (!playing || Medium() != ContentsType::IMAGE) return;
    // Early in a round the display still holds the picture of the round before.
    questionImage->sprite = Asked().image;
    Flash();
}

void FadingQuestion::FadeInQuestion() {
    // A fade-out left from an earlier flash would cut this one short: with a FlashTime of 1
    // second, a picture tapped again after 0.8 seconds would start to go 0.2 seconds later.
    CancelInvoke(&FadingQuestion::FadeOutQuestion);
    Utils::FadeIn(*questionImage, fadeTime);
}

void FadingQuestion::FadeOutQuestion() {
    Utils::FadeOut(*questionImage, fadeTime);
}

void FadingQuestion::Flash() {
    FadeInQuestion();
    if (quiz->gameState != GameState::REVIEW) Invoke(&FadingQuestion::FadeOutQuestion, FlashTime());
}

void FadingQuestion::Reveal(SpritePtr picture) {
    // This drops every waiting call, not just the fade-out: a ViewQuestion still due would put the
    // question back over the answer.
    CancelInvoke();
    questionImage->sprite = std::move(picture);
    FadeInQuestion();
    if (!quiz->IsTeacherMode()) Invoke(&FadingQuestion::FadeOutQuestion, kRevealTime);
}

void FadingExamples::Init() {
    QuizExamples::Init();
    FadeOutExample(0);
}

void FadingExamples::ViewExample() {
    if (Medium() == ContentsType::SOUND) return;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Utils::FadeIn(Fill(slot, Medium() == ContentsType::TEXT), kExamplesFadeIn);
    }
}

void FadingExamples::FadeOutExample(float fadeTime) const {
    for (const auto& picture : exampleImage) Utils::FadeOut(*picture, fadeTime);
    for (const auto& text : exampleText) Utils::FadeOut(*text, fadeTime);
}

void FadingExamples::Reward(int slot) const {
    Log::Info("정답");
    MarkRight(slot);
    // Leaving PLAY stops OnClickObject from flashing the picture. In REVIEW a tap still says the
    // word; in WAIT it does nothing.
    if (quiz->IsTeacherMode()) {
        quiz->gameState = GameState::REVIEW;
        quiz->correctSound->PlayRandomSoundEffect();
    } else {
        quiz->gameState = GameState::WAIT;
        TopBarManager::instance->GetCandy();
    }
}

void FadingExamples::ClearRound() {
    FadeOutExample(kExamplesFadeOut);
    quiz->ClearRound();
}

void ZoomingQuiz::ZoomIn() {
    // Fetched even without camera work, because EndGame moves this camera in either case.
    mainCamera = Utils::getMainCamera();
    if (!cameraWork) return;
    Tweens::Move(mainCamera->Object(), zoomPosition, kZoomInTime);
    if (!Zooming()) return;
    Tweens::OrthoSize(*mainCamera, zoomOrth, kZoomInTime).OnComplete(Bind([this] {
        // SetGame ignores calls during the zoom, so the current round is started here, once the
        // size equals zoomOrth and Zooming turns false.
        if (maxRound > 0) SetGame(currentRound);
    }));
}

void ZoomingQuiz::SetGame(int round) {
    if (!Zooming()) QuizManager::SetGame(round);
}

void ZoomingQuiz::Finish() {
    Invoke(&ZoomingQuiz::EndGame, kEndingTime);
}

void ZoomingQuiz::EndGame() {
    Log::Info("게임종료");
    // Both tweens take 0.5 seconds, so the effect starts with the camera back at the origin, 2.5
    // seconds after Finish.
    Tweens::Move(mainCamera->Object(), {}, kZoomOutTime);
    Tweens::OrthoSize(*mainCamera, kWideOrth, kZoomOutTime).OnComplete(Bind([] {
        EndingEffect::instance->ShowEffect();
    }));
}

}  // namespace pemby::Choice
