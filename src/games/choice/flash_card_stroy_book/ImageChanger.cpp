/*
 * Tells a tap from a drag on one page. The press stores its x position, a long enough drag asks
 * `MaterialBtn` to turn the page, and a release without a turn swaps the two pictures. Reaching
 * the after picture also plays the word's sound and raises `onRead`; going back to the first is
 * silent.
 */
#include "games/choice/flash_card_stroy_book/ImageChanger.h"

#include "games/choice/flash_card_stroy_book/MaterialBtn.h"
#include "kit/AudioManager.h"

namespace pemby::FlashCardStroyBook {
namespace {

/// Screen pixels beyond which a press is a drag.
constexpr float kDragDistance = 100;

}  // namespace

void ImageChanger::OnAttach() {
    OnPointer(Object(), EventTriggerType::PointerDown, Bind(&ImageChanger::OnPointerDown));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&ImageChanger::OnDrag));
    OnPointer(Object(), EventTriggerType::PointerUp, Bind(&ImageChanger::OnPointerUp));
}

void ImageChanger::SetWord(const Word& word, SpritePtr after) {
    _word = word;
    beforeImage->sprite = word.image;
    afterImage->sprite = std::move(after);
    ShowBefore(true);
}

void ImageChanger::ShowBefore(bool before) {
    isBefore = before;
    beforeImage->Object().SetActive(before);
    afterImage->Object().SetActive(!before);
}

void ImageChanger::OnPointerDown(const PointerEventData& pointer) {
    isEndDrag = false;
    oldMousePositionX = pointer.position.x;
}

void ImageChanger::OnDrag(const PointerEventData& pointer) {
    const float leftwards = oldMousePositionX - pointer.position.x;
    // From x 500 to 380 is 120 leftwards, so the next page comes. The flag then blocks more turns
    // until the next press, however far the finger goes on.
    if (isEndDrag || std::abs(leftwards) <= kDragDistance) return;
    isEndDrag = true;
    leftwards > 0 ? Btn->NextBtn() : Btn->PrevBtn();
}

void ImageChanger::OnPointerUp(const PointerEventData& pointer) {
    if (isEndDrag && std::abs(oldMousePositionX - pointer.position.x) >= kDragDistance) return;
    ShowBefore(!isBefore);
    if (isBefore) return;
    AudioManager::Instance->PlayEffAudio(_word.audio, 1);
    onRead.Raise();
}

}  // namespace pemby::FlashCardStroyBook
