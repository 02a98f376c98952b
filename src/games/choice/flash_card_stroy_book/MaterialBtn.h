// Turns the story book's pages, which lie side by side on a strip that slides.
#pragma once

#include "games/choice/flash_card_stroy_book/ImageChanger.h"
#include "kit/rounds/Count.h"
#include "kit/widgets/RoundByDragging.h"

namespace pemby::FlashCardStroyBook {

class MaterialBtn : public Component {
public:
    /// World units from one page to the next.
    static constexpr float kPageStep = 16.5f;

    Ref<GameObject> Images;  ///< The strip.
    /// A ring: the page before the current one, the current one, and those that follow.
    std::vector<Ref<ImageChanger>> listImages;
    Ref<Count> counter;
    ClipPtr pagingSound;
    int round = 0;  ///< Pages turned forward so far.

    /// Once the ring is filled.
    void Open();
    void NextBtn();
    void PrevBtn();
    /// When a slide ends: the page that was left goes back to its before picture.
    void ChangeImage();

private:
    int maxRound() const { return int(listImages.size()) - 1; }
    ImageChanger& Current() const;
    void Slide();

    Ref<ImageChanger> IC;  ///< The page that was current when the last slide started.
};

/// A quick sideways swipe, wherever on the screen it begins.
class Swipe : public RoundByDragging {
protected:
    bool PressCounts() const override { return true; }
};

}  // namespace pemby::FlashCardStroyBook
