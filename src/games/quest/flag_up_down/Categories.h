// The flag quiz's nine kinds of question.
#pragma once

#include <array>

namespace pemby::FlagUpDown {

enum class GameCategory {
    Word_To_Pic = 0,
    Pic_To_Word = 1,
    Pic_To_Pic = 2,
    Pic_To_Letter = 3,
    Sound_To_Pic = 4,
    Sound_To_Word = 5,
    Word_To_Word = 6,
    PhonicsTxt_To_Pic = 7,
    Sentence_To_Pic = 8
};

enum class LetterStyle { ToUpper = 0, ToLower = 1, Both = 2 };

/// How an item shows. `Capital` is its first letter, and `StyledInitial` that letter in the scene's `LetterStyle`.
enum class Form { Picture, Speaker, Text, Capital, StyledInitial };

struct CategoryRules {
    Form question;
    Form flags;
    bool mayShareInitial = false;  ///< Whether the wrong flag may begin like the right one.
};

constexpr CategoryRules RulesOf(GameCategory category) {
    using enum Form;
    constexpr std::array<CategoryRules, 9> kRules{{
        {Text, Picture},           // Word_To_Pic
        {Picture, Text},           // Pic_To_Word
        {Picture, Picture},        // Pic_To_Pic
        {Picture, Capital},        // Pic_To_Letter
        {Speaker, Picture},        // Sound_To_Pic
        {Speaker, Text},           // Sound_To_Word
        {Text, Text},              // Word_To_Word
        {StyledInitial, Picture},  // PhonicsTxt_To_Pic
        {Text, Picture, true},     // Sentence_To_Pic
    }};
    return kRules.at(size_t(category));
}

}  // namespace pemby::FlagUpDown
