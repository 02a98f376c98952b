// A strip of three cards, of which the middle one shows a word and says it on a tap.
#pragma once

#include "kit/widgets/WordSwipeItem.h"
#include "platform/ui/ScrollView.h"

namespace pemby {

class WordSwipeView : public Component {
public:
    Ref<GameObject> wordPanel;
    Ref<GameObject> wordContents;  ///< Holds the three `WordSwipeItem`s.
    Ref<ScrollView> scrollRect;

    /// Shows or hides the panel, with the word in view.
    void SetSwipeView(const Word& word, bool active, bool soundOn);
    /// The same, but the picture fades in and the name waits for a tap.
    void SetSwipeViewAni(const Word& word, bool active, bool soundOn);
    /// The action of the strip's button.
    void OnClickView();

private:
    void Show(const Word& word, bool active, bool soundOn, void (WordSwipeItem::*setCard)(const Word&));

    std::vector<Ref<WordSwipeItem>> item;
    Word viewWord;
    std::string viewType;  ///< "Ani" from the first animated set-up on.
};

}  // namespace pemby
