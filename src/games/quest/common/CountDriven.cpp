/*
 * Loads the word lists of a count-driven game and passes its number of rounds to the candy row and
 * the counter.
 */
#include "games/quest/common/CountDriven.h"

#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"

namespace pemby::Quest {

void CountDrivenGame::LoadWords(std::string_view questions, std::string_view examples, std::string_view phonics) {
    questionsWord = Load(questions);
    examplesWord = Load(examples);
    phonicsWord = Load(phonics);
}

void CountDrivenGame::StartRounds(Count& counter, int rounds) const {
    if (!IsTeacherMode()) TopBarManager::instance->SetCandyMax(rounds);
    // The maximum has to be in place first, because switching the counter on lets its start step
    // begin round 1.
    counter.SetMaxCount(rounds);
    counter.Object().SetActive(true);
}

void MaxUtil::DelayedCall(Component& host, Function call, float delay) {
    host.StartCoroutine(Utils::InvoCoroutine(std::move(call), delay));
}

}  // namespace pemby::Quest
