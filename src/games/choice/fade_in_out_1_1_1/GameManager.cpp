#include "games/choice/fade_in_out_1_1_1/GameManager.h"

#include "kit/Utils.h"

namespace pemby::FadeInOut_1_1_1 {
namespace {

/// Seconds until the question's picture starts to fade.
constexpr float kFlashTime = 2;

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    InitGame();
}

void GameManager::LoadContentsData() {
    questionWord = LoadList("question");
    firstStepWord = LoadList("firststep");
    secondStepWord = LoadList("secondstep");
}

void GameManager::InitGame() {
    LoadContentsData();
    Utils::DifferRandom(questionWord);
    Prepare(questionWord.size());
    ZoomIn();
}

void Question::SetRound() {
    if (intro) return ViewQuestion();
    Utils::FadeOut(*questionImage, 0);
    Invoke(&Question::ViewQuestion, GameManager::instance->questionIntroWaitTime);
}

void Question::ViewQuestion() {
    Choice::Say(Asked());
    questionImage->sprite = Asked().image;
    Flash();
}

// Every question shows its picture once, but only an IMAGE question shows it again when tapped.
Choice::ContentsType Question::Medium() const {
    const bool isPicture = GameManager::instance->questionOutputType == ContentsType::IMAGE;
    return isPicture ? Choice::ContentsType::IMAGE : Choice::ContentsType::SOUND;
}

float Question::FlashTime() const {
    return kFlashTime;
}

}  // namespace pemby::FadeInOut_1_1_1
