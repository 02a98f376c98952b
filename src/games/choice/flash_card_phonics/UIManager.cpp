/*
 * Leads from a chosen letter to its words. Lobby balloons and strip items both end in
 * `OnClickMenuButton`, which identifies the letter by the object's name and has the game manager
 * choose its word list. `SetViewInfo` then shows pictures from that list, and a tap on one sets
 * the carousel's index and uncovers the cards. A review skips the pictures and goes straight to
 * the carousel.
 */
#include "games/choice/flash_card_phonics/UIManager.h"

#include <ranges>

#include "games/choice/flash_card_phonics/BalloonManager.h"
#include "games/choice/flash_card_phonics/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace pemby::FlashCardPhonics {
namespace {

/// Where the name of a picture's object has the number of its word.
constexpr size_t kDigitPlace = 5;

// The name matters as much as the sprite: `OnClickMenuButton` passes it to `ChooseLetter`.
void ShowLetter(Image& image, const Word& letter) {
    image.sprite = letter.image;
    image.Object().name = letter.name;
}

}  // namespace

void LobbyManager::Start() {
    GameManager& game = *GameManager::instance;
    if (game.IsReview()) {
        const Words& pictures = game.wordDic[GameManager::kLobby];
        if (!pictures.empty()) reviewPhonicsImage->sprite = pictures.front().image;
        return;
    }
    if (phonicsImages.size() != game.phonicsList.size()) {
        phonicsImages.resize(game.phonicsList.size());
        for (Ref<Image>& image : phonicsImages) image = Object().Instantiate(phonicsImageObj).GetInChildren<Image>();
    }
    for (size_t i = 0; i < phonicsImages.size(); ++i) ShowLetter(*phonicsImages[i], game.phonicsList[i]);
}

// Matches by sprite, so it works for strip items too, whose sprites come from the same words.
// `phonicsImages` must stay parallel to `phonicsList`, as the index is shared.
void LobbyManager::PlayPhonicsSound(const Image& image) const {
    for (size_t i = 0; i < phonicsImages.size(); ++i) {
        if (phonicsImages[i]->sprite != image.sprite) continue;
        AudioManager::Instance->PlayEffAudio(GameManager::instance->phonicsList.at(i).audio, 1);
    }
}

void ViewItemController::SetViewInfo() const {
    const Words& words = GameManager::instance->wordInfo;
    // The words after the title, or the title where there is no other; a list of fewer leaves the last places empty.
    const size_t first = words.size() < 2 ? 0 : 1;
    // Four words fill the places with words 1 to 3; three words fill two places and switch the
    // third card off.
    for (size_t i = 0; i < imageButtons.size(); ++i) {
        const bool shown = first + i < words.size();
        imageButtons[i]->sprite = shown ? words[first + i].image : nullptr;
        imageButtons[i]->Object().Parent()->SetActive(shown);
    }
}

void ViewItemController::OnClickViewButton(const GameObject& object) const {
    mainImageController->wordIndex = object.name.at(kDigitPlace) - '0';
    mainImageController->SetMainInfo(true);
    viewPanel->SetActive(false);
    if (const auto* balloon = Scenes::FindFirst<BalloonManager>()) balloon->ShowReplay(true);
}

void UIManager::OnClickMenuButton(GameObject& button) const {
    GameManager& game = *GameManager::instance;
    if (!game.IsReview()) {
        lobbyManager->PlayPhonicsSound(*button.GetInChildren<Image>());
        wordListUI->openTime = 0;
        // Has to come before the two calls that draw, since `SetViewInfo` reads the list chosen
        // here.
        game.ChooseLetter(button.name);
        viewItemController->SetViewInfo();
    }
    viewPanel->SetActive(!game.IsReview());
    mainImageController->SetMainInfo(false);
    lobbyPanel->SetActive(false);
}

void WordListUI::Start() {
    closesAtZero = true;
    for (const Word& letter : GameManager::instance->phonicsList | std::views::reverse) {
        GameObject& item = listContent->Instantiate(itemPrefab);
        item.Get<Button>()->onClick += Bind([this, &item] { uiManager->OnClickMenuButton(item); });
        ShowLetter(*itemImages.emplace_back(item.Get<Image>()), letter);
    }
    // The strip's own image joins the list so that it fades together with its items.
    itemImages.emplace_back(Object().Get<Image>());
    Utils::FadeOut(itemImages, 0);
}

}  // namespace pemby::FlashCardPhonics
