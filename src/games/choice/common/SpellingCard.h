// A word's picture with a row of blanks, one for each of its characters.
#pragma once

#include "games/choice/common/WordListUI.h"
#include "kit/GameState.h"

namespace pemby::Choice {

/// On an object with a layout. Each blank is named after its character, and a placed block is its child.
class BlankRow : public Component {
public:
    /// The tags of a blank that takes a drop, and of one that does not.
    static constexpr const char* kOpen = "Magnetic";
    static constexpr const char* kClosed = "Untagged";

    Template spellBlockPrefeb;  ///< An image, with a text below it if it is to show a trace.
    Color spacingColor = Color::Bytes(187, 189, 192);
    bool traceOn = false;  ///< Whether each blank shows its own letter faintly.
    std::vector<Ref<GameObject>> wordBlock;

    /// Replaces the blanks, and whatever lies in them. Returns their positions, from 0 up.
    std::vector<int> Build(const std::string& word);
    /// Makes a row of 13 or more blanks smaller. A shorter one stays as it was.
    void FitLongWord();
    /// The faces that show in the blanks, and the spaces; an empty blank adds nothing.
    std::string ReadOut() const;
};

/// The base of the carousels' cards and of the quiz's panel.
class SpellingCard : public Component {
public:
    /// Seconds for which a finished row is left to be looked at.
    static constexpr float kLookTime = 2.5f;

    Ref<Image> wordImage;
    Ref<BlankRow> wordBlank;
    Ref<Strip> wordListUI;                   ///< In a scene that has one.
    GameState quizState = GameState::READY;  ///< REVIEW from a right answer on.
    Event<> onSolved;

    /// Closes the strip and says the word.
    void OnClickMainItem();

protected:
    /// Shows the picture, and builds the blanks.
    std::vector<int> ShowWord(const Word& word);
    /// If the row spells the word, case and all, the card is solved.
    bool Judge();

    Word wordItem;
};

}  // namespace pemby::Choice
