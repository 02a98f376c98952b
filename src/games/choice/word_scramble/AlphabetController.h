// Deals the letter blocks of a word into the letter row.
#pragma once

#include "games/choice/common/LetterBlock.h"

namespace pemby::WordScramble {

class AlphabetController : public Choice::Alphabet {
public:
    /// The most blanks that a word leaves to the child, and the blocks that RANDOM_ALL fills up to.
    static constexpr int kRowLength = 8;
    /// Seconds from a deal until the row stops lining its blocks up.
    static constexpr float kSettleTime = 0.5f;

    Ref<GameObject> blockParent;     ///< The letter row, which has a grid layout.
    std::vector<int> RandomNumList;  ///< The positions that a RANDOM_3 round starts with filled.

    /// Replaces the blocks of the last deal, wherever they are. `exIndex` lists the word's positions, blanks first.
    void SetScramble(const std::string& word, const std::vector<int>& exIndex);
    /// Puts its own letter into a blank for good. A space stays as it is.
    void PreFill(GameObject& blank) const;
    /// Pre-fills the blanks of characters for which there is no block, so that every word can be finished.
    void PreFillStrangers(const std::vector<Ref<GameObject>>& blanks) const;
    /// While it is off, a block can leave the row without the others moving.
    void SetGrid(bool on) const;
};

}  // namespace pemby::WordScramble
