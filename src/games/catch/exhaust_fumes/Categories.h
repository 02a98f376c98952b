// The puff game's eight kinds of question, and its three places.
#pragma once

#include <array>

#include "games/catch/common/Spelling.h"
#include "kit/Letters.h"

namespace pemby::ExhaustFumes {

enum class GameCategory {
    Pic_To_Pic = 0,
    Sound_To_Pic = 1,
    First_Blank_Letter = 2,
    Middle_Blank_Letter = 3,
    Letter_To_Pic = 4,
    Pic_To_FirstLetter = 5,
    Pic_To_Letter = 6,
    Last_Blank_Letter = 7
};

enum class GameCharStyle { Machine = 0, Submarine = 1, Restaurant = 2 };

struct CategoryRules {
    /// The round word asks and the second list flies; otherwise the second list asks and the round words fly.
    bool lettersFly = false;
    int letter = 0;      ///< The position of the round word's letter that is tested.
    bool blank = false;  ///< The question shows the name without that letter.
};

constexpr CategoryRules RulesOf(GameCategory category) {
    constexpr std::array<CategoryRules, 8> kRules{{
        {},                                // Pic_To_Pic
        {},                                // Sound_To_Pic
        {true, 0, true},                   // First_Blank_Letter
        {true, 1, true},                   // Middle_Blank_Letter
        {},                                // Letter_To_Pic
        {true},                            // Pic_To_FirstLetter
        {true},                            // Pic_To_Letter
        {true, Catch::kLastLetter, true},  // Last_Blank_Letter
    }};
    return kRules.at(size_t(category));
}

/// Whether a letter starts `name`, or a word ending has its last letter, in either case.
inline bool Fits(std::string_view letterOrEnding, std::string_view name) {
    return Catch::IsEnding(letterOrEnding) ? SameLetters(Catch::LastLetter(letterOrEnding), Catch::LastLetter(name))
                                           : SameLetters(letterOrEnding, Catch::FirstLetter(name));
}

}  // namespace pemby::ExhaustFumes
