// The jump's ten kinds of question, and its settings.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pemby::Moving_jump {

enum class GameCategory {
    Pic_To_Pic = 0,
    Pic_To_Word = 1,
    Pic_To_Letter = 2,
    Word_To_Pic = 3,
    Letter_To_Letter = 4,
    Letter_To_Pic = 5,
    Sound_To_Pic = 6,
    Sound_To_Word = 7,
    Sound_To_Pic_SOUNDNOTSAME = 8,
    Pic_To_Pic_PICNOTSAME = 9
};

/// With Default a letter question shows the letter's picture; all the others write the letter as it is.
enum class GameLetterStyle { Default = 0, ToUpper = 1, ToLower = 2, IMAGE = 3 };
/// Which letter of a word counts. MIX takes the first, and shows letter tiles as their pictures.
enum class GameLetterSplit { FIRST = 0, MIDDLE = 1, LAST = 2, MIX = 3 };
enum class GameCharacters { Frog = 0, Penguin = 1 };

/// What a question or a tile shows of its word.
enum class Form { Picture, Name, Letter, Speaker };

struct CategoryRules {
    Form question;
    Form tile;
    std::string_view tiles = "word";  ///< The type key of the tiles; the questions are always "word".
    std::optional<Form> reveal = {};  ///< What takes the question's place after a right jump.
    /// The letter has a picture and a sound in the "phonics" list, and no other word on the tiles begins with it.
    bool asksByPhonics = false;
};

constexpr CategoryRules RulesOf(GameCategory category) {
    using enum Form;
    constexpr std::array kRules{
        CategoryRules{Picture, Picture},                      // Pic_To_Pic
        CategoryRules{Picture, Name},                         // Pic_To_Word
        CategoryRules{Picture, Letter, "phonics"},            // Pic_To_Letter
        CategoryRules{Name, Picture},                         // Word_To_Pic
        CategoryRules{Letter, Letter},                        // Letter_To_Letter
        CategoryRules{Letter, Picture, "_word", Name, true},  // Letter_To_Pic
        CategoryRules{Speaker, Picture, "word", Name},        // Sound_To_Pic
        CategoryRules{Speaker, Name},                         // Sound_To_Word
        CategoryRules{Speaker, Picture, "_word"},             // Sound_To_Pic_SOUNDNOTSAME
        CategoryRules{Picture, Picture, "_word", Picture},    // Pic_To_Pic_PICNOTSAME
    };
    return kRules.at(size_t(category));
}

}  // namespace pemby::Moving_jump
