/*
 * Loads the words from the JSON file named by `Instance` and sets one round for each; without a
 * file name there are zero rounds.
 */
#include "games/choice/flashcard_basic/GameManager.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"

namespace pemby::FlashcardBasic {

void GameManager::OnCreate() {
    instance = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (!file.empty()) wordInfo = Utils::LoadFromJSON(file, "word");
    RoundPass::instance->SetRounds(int(wordInfo.size()));
}

}  // namespace pemby::FlashcardBasic
