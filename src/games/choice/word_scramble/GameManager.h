// The letter-block game's words and variant, and its screen controls.
#pragma once

#include "games/choice/common/ScreenMatch.h"
#include "kit/Word.h"

namespace pemby::Choice {
class WordListUI;
}

namespace pemby::WordScramble {

class AlphabetController;
class MainImageController;
class QuizManager;

class GameManager : public Component {
public:
    enum class GameType {
        ALL = 0,         ///< A carousel to practise with, in place of rounds.
        RANDOM_ALL = 1,  ///< The whole word, from among spare letters.
        INITIAL = 2,
        RANDOM_3 = 3,  ///< About half of the word.
        ENDBLANK = 4
    };

    static inline Ref<GameManager> instance;

    GameType gameType = GameType::ALL;
    Ref<AlphabetController> alphabetController;
    Ref<QuizManager> quizManager;                  ///< In ALL it is switched off, and only answers a wrong letter.
    Ref<MainImageController> mainImageController;  ///< This and the strip are in ALL only.
    Ref<Choice::WordListUI> wordListUI;
    Words wordInfo;     ///< Shuffled.
    Words phonicsInfo;  ///< The letters that INITIAL and ENDBLANK offer.

protected:
    void OnCreate() override;
};

class UIManager : public Choice::ScreenMatch {
public:
    /// Deals the same word again in ALL, and goes back to the first word in RANDOM_ALL.
    void OnClickRefreshButton();
    void ArrowButtonClick(bool isClick);
};

}  // namespace pemby::WordScramble
