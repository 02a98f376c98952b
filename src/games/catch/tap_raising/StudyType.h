// The flying game's eight kinds of question.
#pragma once

#include <array>

namespace pemby::TapRaising {

enum class StudyType {
    STUDY = 0,
    ALPHABET_IMAGE = 1,
    WORD_IMAGE = 2,
    BLANK_ALPHABET = 3,
    BLANK_ALPHABET_M = 4,
    SOUND_IMAGE = 5,
    IMAGE_IMAGE = 6,
    BLANK_ALPHABET_E = 7
};

/// What a question shows of its word. Where a letter is left blank, the boxes carry letters.
enum class Asks { Word, Initial, FirstBlank, LastBlank };

struct StudyRules {
    Asks asks = Asks::Word;
    bool secondList = false;  ///< The questions come from "wordB".
    bool keepsWords = false;  ///< A word that has answered stays in the stream.

    constexpr bool HasBlank() const { return asks == Asks::FirstBlank || asks == Asks::LastBlank; }
    /// The position of the letter by which a box is judged.
    constexpr int Letter() const { return asks == Asks::LastBlank ? -1 : 0; }
};

constexpr StudyRules RulesOf(StudyType type) {
    constexpr std::array kRules{
        StudyRules{},                                        // STUDY
        StudyRules{Asks::Initial},                           // ALPHABET_IMAGE
        StudyRules{.secondList = true, .keepsWords = true},  // WORD_IMAGE
        StudyRules{Asks::FirstBlank},                        // BLANK_ALPHABET
        StudyRules{},                                        // BLANK_ALPHABET_M
        StudyRules{.secondList = true},                      // SOUND_IMAGE
        StudyRules{.secondList = true},                      // IMAGE_IMAGE
        StudyRules{Asks::LastBlank},                         // BLANK_ALPHABET_E
    };
    return kRules.at(size_t(type));
}

}  // namespace pemby::TapRaising
