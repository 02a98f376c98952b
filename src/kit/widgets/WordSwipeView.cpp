/*
 * Both set-up methods go through `Show`, which differs only in the item method that fills the
 * middle card. `Show` also gathers the cards anew and keeps the word, so a set-up must come before
 * `OnClickView`, which plays that word's sound and, after an animated set-up, writes in the name.
 */
#include "kit/widgets/WordSwipeView.h"

#include "kit/AudioManager.h"
#include "platform/core/Log.h"

namespace pemby {
namespace {

constexpr size_t kMiddleCard = 1;
constexpr std::string_view kAnimated = "Ani";

}  // namespace

void WordSwipeView::SetSwipeView(const Word& word, bool active, bool soundOn) {
    Show(word, active, soundOn, &WordSwipeItem::SetWord);
}

void WordSwipeView::SetSwipeViewAni(const Word& word, bool active, bool soundOn) {
    viewType = kAnimated;
    Show(word, active, soundOn, &WordSwipeItem::SetWordFadeIn);
}

void WordSwipeView::OnClickView() {
    Log::Info("OnClickView {}", viewType);
    if (viewType == kAnimated) item.at(kMiddleCard)->SetWordViewName(viewWord.name);
    AudioManager::Instance->PlayEffAudio(viewWord.audio, 1);
}

void WordSwipeView::Show(const Word& word, bool active, bool soundOn, void (WordSwipeItem::*setCard)(const Word&)) {
    wordPanel->SetActive(active);
    const std::vector<WordSwipeItem*> cards = wordContents->AllInChildren<WordSwipeItem>();
    // The cards are taken in the order found, and `OnClickView` later reaches the middle one by
    // its index.
    item.assign(cards.begin(), cards.end());
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i == kMiddleCard) {
            (cards[i]->*setCard)(word);
        } else {
            // The neighbours get an empty word, so no earlier one stays on them.
            cards[i]->SetWord({});
        }
    }
    scrollRect->SetHorizontalPosition(0.5f);
    scrollRect->SetVerticalPosition(0);
    if (soundOn) AudioManager::Instance->PlayEffAudio(word.audio, 1);
    viewWord = word;
}

}  // namespace pemby
