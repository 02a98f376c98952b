/*
 * Prepares one stage and shows what belongs to the running round. setConfig places the spawner and
 * the ring to suit the lane's speed; OnRoundStart then lights ring and sign if the stage's index
 * is the round less 1, and hides them otherwise. Taps pass on to the character or, for the
 * question, to QuestManager.
 */
#include "games/quest/moving_jump/SetManager.h"

#include "games/quest/moving_jump/Course.h"
#include "games/quest/moving_jump/QuestManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"

namespace pemby::Moving_jump {

void SetManager::setConfig(int value) {
    Log::Info("== setConfig ==");
    roundIndex = value;
    bg1->SetActive(value % 2 == 0);
    bg2->SetActive(value % 2 != 0);
    sign->SetActive(false);
    aim->SetActive(false);
    // No question has this index, and IsCurrent does not hold for it, as the rounds end at the
    // number of questions; sign and ring stay hidden.
    if (value == QuestManager::instance->maxQuest()) return;
    _answerManager->setConfig(roundIndex);
    const float speed = _answerManager->setSpeed();
    _answerManager->Object().SetY(Course::kNearY + Course::Approach(speed) - Course::kTileStart.y);
    // A tile at this height sinks speed * kJumpTime during a jump, so a tap at that moment lands
    // as it reaches the bottom limit of the catch.
    aim->SetY(Course::kLowestCatch + speed * Course::kJumpTime);
}

bool SetManager::IsCurrent() const {
    return roundIndex + 1 == QuestManager::instance->Round();
}

void SetManager::OnRoundStart() {
    sign->SetActive(false);
    aim->SetActive(IsCurrent());
    if (!IsCurrent()) return;
    ShowQuestion();
    Effects::PopIn(*sign);
}

void SetManager::ShowQuestion() const {
    const Word& word = QuestManager::QuestionOf(roundIndex);
    const Form form = Game().Rules().question;
    const Word* letter = Game().VelmoGameLetterStyle == GameLetterStyle::Default ? Game().PhonicsOf(word) : nullptr;
    // The letter is null for other styles and for a word without phonics; both fall through to
    // ShowWord.
    if (form == Form::Letter && letter) return question->ShowPicture(letter->image);
    ShowWord(*question, word, form);
}

void SetManager::CheckAnswerWord(const Word& checkWord) const {
    Log::Info("== CheckAnswerWord ==> {}", checkWord.name);
    aim->SetActive(false);
    const CategoryRules rules = Game().Rules();
    if (!rules.reveal) return;
    if (rules.asksByPhonics && Game().VelmoGameLetterSplit == GameLetterSplit::FIRST) {
        question->ShowText(WordText::RedLetter(checkWord.name, 0));
    } else {
        ShowWord(*question, checkWord, *rules.reveal);
    }
    Effects::PopIn(question->Object());
}

void SetManager::OnUserClick() {
    Log::Info("== OnUserClick ==");
    Game()._playerControl->OnPlayerClick();
}

void SetManager::OnMissionSound() {
    Log::Info("== OnUserClick == {}, {}", roundIndex, QuestManager::instance->Round());
    if (IsCurrent()) QuestManager::instance->QuestSound();
}

}  // namespace pemby::Moving_jump
