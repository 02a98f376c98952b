// The bubble game's kinds of question, and which catch answers each.
#pragma once

#include <string>
#include <string_view>

namespace pemby::FallAndReceive {

enum class GameCategory {
    Pic_To_Pic = 0,
    Pic_To_Word = 1,
    Pic_To_Letter = 2,
    Pic_To_Sound = 3,
    Sound_To_Pic = 4,
    Sound_To_Word = 5,
    Sound_To_Letter = 6,
    Sound_To_Sound = 7,
    Word_To_Pic = 8,
    Word_To_Word = 9,
    Word_To_Letter = 10,
    Word_To_Sound = 11,
    Letter_To_Pic = 12,
    Letter_To_Word = 13,
    Letter_To_Letter = 14,
    Letter_To_Sound = 15,
    Basic_To_Word = 16,
    Basic_To_Pic = 17,
    UpperLower_LowerUpper = 18,
    FirstBlank_Letter = 19,
    Basic_To_Letter = 20
};

/// The case of first letters. With `UpperToLower` a question shows a capital, and a bubble its whole name.
enum class WordMode { ToDefault = 0, ToUpper = 1, ToLower = 2, UpperToLower = 3 };

/// How an item shows. `MarkedWord` is its picture over its name with the first letter covered.
enum class Form { Nothing, Picture, Speaker, Text, Letter, MarkedWord };

/// What a caught item must have in common with the question.
enum class Match { Name, Initial, Anything };

struct CategoryRules {
    std::string_view name;
    Form question;
    Form bubble;
    Match right;
    Match kept;                 ///< What makes a caught bubble stay for a while instead of bursting.
    bool saysTheCatch = false;  ///< A right catch says its own word rather than the question's.
};

const CategoryRules& RulesOf(GameCategory category);
/// Throws for a name that is none.
GameCategory CategoryNamed(std::string_view name);

/// The first letter, as a question shows it and as it is compared.
std::string InitialOf(std::string_view name, WordMode mode);
std::string BubbleLetterOf(std::string_view name, WordMode mode);

/// Whether catching `item` answers `question`.
bool Answers(GameCategory category, WordMode mode, std::string_view item, std::string_view question);
bool IsKept(GameCategory category, WordMode mode, std::string_view item, std::string_view question);

}  // namespace pemby::FallAndReceive
