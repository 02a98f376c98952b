// The shop quiz's five kinds of question.
#pragma once

#include <array>
#include <string_view>

namespace pemby::Olympic {

enum class GameCategory { Word_To_Pic = 0, Pic_To_Pic = 1, Pic_To_Phonics = 2, Letter_To_Pic = 3, Sound_To_Pic = 4 };

/// How a question or an answer shows. An answer shows SOUND as a picture.
enum class GameOutPutTpye { IMAGE = 0, TEXT = 1, SOUND = 2 };

/// Which answers would be mistaken for each other, and so never share a round.
enum class LookAlike { Never, SameName, SameInitial };

struct CategoryRules {
    std::string_view examples;  ///< The type key of the answers; the questions are always "word".
    LookAlike lookAlike = LookAlike::Never;
    bool asksByLetter = false;     ///< The word's initial asks, with the picture and sound of the "phonics" list.
    bool answersByLetter = false;  ///< The word's initial answers, and the question is silent.
};

constexpr CategoryRules RulesOf(GameCategory category) {
    constexpr std::array kRules{
        CategoryRules{"word", LookAlike::SameName},                   // Word_To_Pic
        CategoryRules{"word", LookAlike::SameName},                   // Pic_To_Pic
        CategoryRules{.examples = "_word", .answersByLetter = true},  // Pic_To_Phonics
        CategoryRules{.examples = "_word", .lookAlike = LookAlike::SameInitial, .asksByLetter = true},  // Letter_To_Pic
        CategoryRules{"_word"},                                                                         // Sound_To_Pic
    };
    return kRules.at(size_t(category));
}

}  // namespace pemby::Olympic
