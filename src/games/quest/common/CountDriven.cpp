#include "games/quest/common/CountDriven.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::Quest {

void CountDrivenGame::LoadWords(std::string_view questions, std::string_view examples, std::string_view phonics) {
    if (!Instance::instance->jsonFileName.empty()) resourceJsonFile = Instance::instance->jsonFileName;
    const auto load = [&](std::string_view key) {
        return key.empty() ? Words() : Utils::LoadFromJSON(resourceJsonFile, key);
    };
    questionsWord = load(questions);
    examplesWord = load(examples);
    phonicsWord = load(phonics);
}

void CountDrivenGame::ShowOverlayOfMode() const {
    if (userPrefab) userPrefab->SetActive(!IsTeacherMode());
    if (materialPrefab) materialPrefab->SetActive(IsTeacherMode());
}

bool CountDrivenGame::HasContent() const {
    if (!resourceJsonFile.empty() && !questionsWord.empty() && !examplesWord.empty()) return true;
    Log::Warning("Check Resource JSON File");
    return false;
}

void CountDrivenGame::StartRounds(Count& counter, int rounds) const {
    if (!IsTeacherMode()) TopBarManager::instance->SetCandyMax(rounds);
    counter.SetMaxCount(rounds);
    counter.Object().SetActive(true);
}

void MaxUtil::DelayedCall(Component& host, Function call, float delay) {
    host.StartCoroutine(Utils::InvoCoroutine(std::move(call), delay));
}

}  // namespace pemby::Quest
