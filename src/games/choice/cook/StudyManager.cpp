#include "games/choice/cook/StudyManager.h"

namespace pemby::Olympics::Cook {

StudyManager::StudyManager()
    : HostedStudy(
          {.asking = {"question", "dish idle"}, .right = {"success", "success open"}, .wrong = {"fail", "fail open"}}) {
}

// An item that is asked for with the same picture would be a second right answer.
bool StudyManager::IsCandidate(int item) const {
    return !SamePicture(GameManager::instance->QuestionOf(item), Question());
}

void StudyManager::Show(const Word& word) const {
    quizImage->sprite = word.image;
    quizText->text = Text::Escape(word.name);
}

}  // namespace pemby::Olympics::Cook
