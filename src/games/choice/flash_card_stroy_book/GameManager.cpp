#include "games/choice/flash_card_stroy_book/GameManager.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "platform/device/Device.h"

namespace pemby::FlashCardStroyBook {

void GameManager::OnCreate() {
    inst = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (file.empty()) return;
    wordInfo = Utils::LoadFromJSON(file, "word");
    _wordInfo = Utils::LoadFromJSON(file, "_word");

    for (size_t i = 0; i < wordInfo.size(); ++i) {
        GameObject& page = imageLayer->Instantiate(imageObj);
        page.name = wordInfo[i].name;
        page.localPosition.x = MaterialBtn::kPageStep * (float(i) - 1);
        auto& changer = *page.Get<ImageChanger>();
        changer.Btn = Btn;
        changer.SetWord(wordInfo[i], (i < _wordInfo.size() ? _wordInfo : wordInfo)[i].image);
        Btn->listImages.emplace_back(changer);
    }
    Btn->Open();
    count->SetMaxCount(int(wordInfo.size()));
}

void GameManager::Quit() {
    Device::Current().Quit();
}

}  // namespace pemby::FlashCardStroyBook
