/*
 * Runs a strip that fades in and out, and fills it with a carousel's words. Opening starts a
 * countdown in openTime, which Update runs down until it closes the strip. A tapped thumbnail
 * moves the carousel and restarts the countdown.
 */
#include "games/choice/common/WordListUI.h"

#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "platform/ui/Button.h"

namespace pemby::Choice {

void Strip::OnAttach() {
    // A drag stops the countdown: at 0 Update returns early, unless closesAtZero is set.
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind([this] { openTime = 0; }));
}

void Strip::ArrowButtonClick(bool isClick) {
    const bool opens = scrollState == state::CLOSE;
    opens ? Utils::FadeIn(itemImages, kFadeTime) : Utils::FadeOut(itemImages, kFadeTime);
    scrollState = opens ? state::OPEN : state::CLOSE;
    openTime = opens ? kOpenTime : 0;
    onToggle.Raise(opens);
    if (isClick) AudioManager::Instance->PlayEffAudio(arrowButtonSound, 1);
}

void Strip::Close() {
    if (scrollState == state::OPEN) ArrowButtonClick(false);
}

void Strip::Update() {
    if (openTime <= 0 && !closesAtZero) return;
    openTime -= Time::Delta();
    if (openTime <= 0) Close();
}

WordListItem::WordListItem(WordListUI& strip) : strip_(strip) {}

void WordListItem::Setup(int num, const Word& word) {
    index = num;
    Object().Get<Image>()->sprite = word.image;
}

void WordListItem::OnClickItem() {
    strip_->mainImageController->JumpTo(index);
    strip_->openTime = Strip::kOpenTime;
}

void WordListUI::Start() {
    for (const Word& word : mainImageController->words) {
        GameObject& thumbnail = listContent->Instantiate(itemPrefab);
        auto& item = thumbnail.Add<WordListItem>(*this);
        // The item's index is the list's size so far, so the strip's own image may join the list
        // only after the loop.
        item.Setup(int(itemImages.size()), word);
        thumbnail.Get<Button>()->onClick += item.Bind(&WordListItem::OnClickItem);
        itemImages.emplace_back(thumbnail.Get<Image>());
    }
    itemImages.emplace_back(Object().Get<Image>());
    // Fading out in no time makes the images match the initial CLOSE state.
    Utils::FadeOut(itemImages, 0);
    mainImageController->SetMainInfo(Carousel::kKeepIndex);
}

}  // namespace pemby::Choice
