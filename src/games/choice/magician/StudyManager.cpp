/*
 * Puts the magician's question on the sign as a picture, a text or a speaker, and decides when the
 * cards appear. Pictures and texts bring the cards out as soon as they are dealt, while a spoken
 * question is played first and brings them out when it ends.
 */
#include "games/choice/magician/StudyManager.h"

#include "games/choice/common/ExampleQuiz.h"
#include "kit/Utils.h"

namespace pemby::Olympics::Magician {
namespace {

/// Seconds from the deal to a spoken question.
constexpr float kBeforeSpeaking = 0.45f;
constexpr Color kSpeakerRed{1, 0, 0, 1};

}  // namespace

StudyManager::StudyManager(const GameManager& game)
    : HostedStudy({.asking = {"question", "idle"}, .right = {"cheer", "correct"}, .wrong = {"churgle", "fail"}}),
      game_(game) {}

void StudyManager::ShowQuestion() {
    switch (game_.VelmoQuestType) {
        case GameOutPutType::IMAGE: return ShowPicture(Question().image, Palette::kWhite);
        case GameOutPutType::TEXT: return ShowText(Question().name);
        case GameOutPutType::SOUND: return ShowPicture(speaker, kSpeakerRed);
    }
}

// The tint is set on each call because one renderer serves both the red speaker and the solution,
// which must come out white.
void StudyManager::ShowPicture(SpritePtr picture, Color tint) const {
    if (quizText) quizText->Object().SetActive(false);
    if (!quizImage) return;
    quizImage->Object().SetActive(true);
    quizImage->sprite = std::move(picture);
    quizImage->color = tint;
}

void StudyManager::ShowText(const std::string& name) const {
    if (quizImage) quizImage->Object().SetActive(false);
    if (!quizText) return;
    quizText->Object().SetActive(true);
    quizText->text = Text::Escape(name);
}

// Under Letter_To_Pic, an answer "apple" rules out "ant" as a wrong card but lets "ball" through.
bool StudyManager::IsCandidate(int item) const {
    return game_.VelmoGameCategory == GameCategory::EveryBody ||
           !Choice::BeginAlike(game_.AnswerOf(item), game_.AnswerOf(nowAnswer));
}

void StudyManager::OnDealt() {
    if (game_.VelmoQuestType != GameOutPutType::SOUND) return ShowBoxes();
    Utils::Invoke(Bind(&StudyManager::SpeakQuestion), kBeforeSpeaking);
}

void StudyManager::SpeakQuestion() {
    PlayThen(Question().audio, 1, Bind(&StudyManager::ShowBoxes));
}

}  // namespace pemby::Olympics::Magician
