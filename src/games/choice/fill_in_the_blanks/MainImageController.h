// The carousel of spelling cards. Any letter goes into any blank, and a word is judged when its row is full.
#pragma once

#include "games/choice/common/SpellingCard.h"

namespace pemby::FillInTheBlanks {

class MainImageItem : public Choice::SpellingCard {
public:
    Event<> onMisspelled;

    void SetInfo(const Word& word);
    /// After every change of the row. The first change after a right word empties it.
    bool OnCheckAnswer();
    void RefreshBlank();
};

class MainImageController : public Choice::CarouselOf<MainImageItem> {
protected:
    void Start() override;
    void DrawCards() override;
};

}  // namespace pemby::FillInTheBlanks
