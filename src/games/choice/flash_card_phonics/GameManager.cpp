#include "games/choice/flash_card_phonics/GameManager.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::FlashCardPhonics {

void GameManager::OnCreate() {
    instance = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (file.empty()) return;
    phonicsList = Utils::LoadFromJSON(file, "phonics");
    if (IsReview()) {
        wordInfo = Utils::LoadFromJSON(file, "word");
        wordDic[kLobby] = Utils::LoadFromJSON(file, kLobby);
        return;
    }
    for (size_t i = 0; i < phonicsList.size(); ++i) {
        const std::string& letter = phonicsList[i].name;
        Log::Info("{}th Key = {}", i, letter);
        wordDic[letter] = Utils::LoadFromJSON(file, "word_" + letter);
    }
}

void GameManager::ChooseLetter(const std::string& letter) {
    resourcesType = letter;
    if (const auto found = wordDic.find(letter); found != wordDic.end()) {
        wordInfo = found->second;
        return;
    }
    Log::Error("{}없음", letter);
    for (const auto& [key, list] : wordDic) Log::Error("{} 있음", key);
}

}  // namespace pemby::FlashCardPhonics
