// The spelling card's built-in words, and its screen controls.
#pragma once

#include "games/choice/fill_in_the_blanks/AlphabetController.h"
#include "games/choice/fill_in_the_blanks/MainImageController.h"

namespace pemby::FillInTheBlanks {

class UIManager : public Component {
public:
    static void ButtonSound();
    static void DestroySound();
    /// Clears the centre card's letters.
    void OnClickRefreshButton();
    void ArrowButtonClick(bool isClick);
};

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<AlphabetController> alphabetController;
    Ref<MainImageController> mainImageController;
    Ref<Choice::WordListUI> wordListUI;
    Words wordInfo;  ///< In the order of the list.

protected:
    void OnCreate() override;
};

}  // namespace pemby::FillInTheBlanks
