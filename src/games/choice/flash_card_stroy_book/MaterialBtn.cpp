/*
 * Keeps the pages in a ring, so the strip has a neighbour ready on the side it slides to. A turn
 * moves the page at one end to the other end, rotates the list to match, and slides the strip
 * until the new current page is at the centre.
 */
#include "games/choice/flash_card_stroy_book/MaterialBtn.h"

#include "kit/AudioManager.h"
#include "platform/motion/Tween.h"

namespace pemby::FlashCardStroyBook {
namespace {

constexpr float kSlideTime = 0.5f;

}  // namespace

void MaterialBtn::Open() {
    if (listImages.empty()) return;
    IC = Current();
    Images->SetX(-IC->Object().localPosition.x);
}

void MaterialBtn::NextBtn() {
    counter->NextCount();
    if (round >= maxRound()) return;
    ++round;
    // With pages at -16.5, 0, 16.5 and 33, the first goes to 49.5. After the rotation the page at
    // 16.5 is current, and the strip slides to -16.5.
    listImages.front()->Object().localPosition.x = listImages.back()->Object().localPosition.x + kPageStep;
    std::ranges::rotate(listImages, listImages.begin() + 1);
    Slide();
}

void MaterialBtn::PrevBtn() {
    counter->PrevCount();
    if (round <= 0) return;
    --round;
    listImages.back()->Object().localPosition.x = listImages.front()->Object().localPosition.x - kPageStep;
    std::ranges::rotate(listImages, listImages.end() - 1);
    Slide();
}

void MaterialBtn::ChangeImage() {
    IC->ShowBefore(true);
    IC = Current();
}

ImageChanger& MaterialBtn::Current() const {
    // A book of one page has none before it.
    return *listImages.at(listImages.size() > 1 ? 1 : 0);
}

void MaterialBtn::Slide() {
    AudioManager::Instance->PlayMultiAudio(pagingSound, 1);
    Tweens::MoveX(*Images, -Current().Object().localPosition.x, kSlideTime).OnComplete(Bind(&MaterialBtn::ChangeImage));
}

}  // namespace pemby::FlashCardStroyBook
