/*
 * Builds the book when it is created: one page for each word, laid out side by side and entered in
 * the ring of `MaterialBtn` in the same order. `Open` and the page count follow only after the
 * loop, as both depend on the full list. Without a file name nothing is built.
 */
#include "games/choice/flash_card_stroy_book/GameManager.h"

#include <algorithm>

#include "kit/Instance.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "platform/device/Device.h"

namespace pemby::FlashCardStroyBook {

// A page listed again without its sound, as one from the second pictures' list, is read with the sound of its line.
Word GameManager::Readable(Word page) const {
    if (page.HasSound()) return page;
    const auto read = [&](const Word& word) { return word.HasSound() && SameLetters(word.name, page.name); };
    if (const auto found = std::ranges::find_if(wordInfo, read); found != wordInfo.end()) page.audio = found->audio;
    return page;
}

void GameManager::OnCreate() {
    inst = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (file.empty()) return;
    wordInfo = Utils::LoadFromJSON(file, "word");
    _wordInfo = Utils::LoadFromJSON(file, "_word");

    for (size_t i = 0; i < wordInfo.size(); ++i) {
        GameObject& page = imageLayer->Instantiate(imageObj);
        page.name = wordInfo[i].name;
        // Page 0 lies at -16.5, page 1 at 0 and page 2 at 16.5.
        page.localPosition.x = MaterialBtn::kPageStep * (float(i) - 1);
        auto& changer = *page.Get<ImageChanger>();
        changer.Btn = Btn;
        // A word without an entry in the second list shows its own picture both before and after.
        changer.SetWord(Readable(wordInfo[i]), (i < _wordInfo.size() ? _wordInfo : wordInfo)[i].image);
        Btn->listImages.emplace_back(changer);
    }
    Btn->Open();
    count->SetMaxCount(int(wordInfo.size()));
}

void GameManager::Quit() {
    Device::Current().Quit();
}

}  // namespace pemby::FlashCardStroyBook
