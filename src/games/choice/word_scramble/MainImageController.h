// The practice carousel: every word on a card of its own, with a fresh deal whenever it comes to the middle.
#pragma once

#include "games/choice/common/SpellingCard.h"

namespace pemby::WordScramble {

class MainImageItem : public Choice::SpellingCard {
public:
    /// With `setExample`, a long word starts with all but five blanks filled. Returns the positions, blanks first.
    std::vector<int> SetInfo(const Word& word, bool setExample);
    bool OnCheckAnswer();
};

class MainImageController : public Choice::CarouselOf<MainImageItem> {
public:
    void SettingFinish();

protected:
    void Start() override;
    void DrawCards() override;
};

}  // namespace pemby::WordScramble
