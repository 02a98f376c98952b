/*
 * Decides whether a caught item answers the question and whether its bubble is kept, using a table
 * with one row for each category. Answers and IsKept look up the row, choose a kind of match and
 * let Matches compare names or first letters. Two cases depart from the row: UpperLower_LowerUpper
 * compares the exact strings, and a bubble showing a single letter is judged by its initial.
 */
#include "games/quest/fall_and_receive/Categories.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "kit/Letters.h"
#include "platform/core/Strings.h"

namespace pemby::FallAndReceive {
namespace {

using enum Form;
using enum Match;

/// In the order of `GameCategory`.
constexpr std::array<CategoryRules, 21> kRules{{
    {"Pic_To_Pic", Picture, Picture, Name, Name},
    {"Pic_To_Word", Picture, Text, Name, Name},
    {"Pic_To_Letter", Picture, Letter, Name, Name},
    {"Pic_To_Sound", Picture, Speaker, Name, Name},
    {"Sound_To_Pic", Speaker, Picture, Name, Name},
    {"Sound_To_Word", Speaker, Text, Name, Name},
    {"Sound_To_Letter", Speaker, Letter, Name, Name},
    {"Sound_To_Sound", Speaker, Speaker, Name, Name},
    {"Word_To_Pic", Text, Picture, Name, Name},
    {"Word_To_Word", Text, Text, Name, Name},
    {"Word_To_Letter", Text, Letter, Name, Name},
    {"Word_To_Sound", Text, Speaker, Name, Name},
    {"Letter_To_Pic", Letter, Picture, Initial, Initial, true},
    {"Letter_To_Word", Letter, Text, Initial, Name},
    {"Letter_To_Letter", Letter, Letter, Initial, Name},
    {"Letter_To_Sound", Letter, Speaker, Initial, Name},
    {"Basic_To_Word", Nothing, Text, Anything, Name, true},
    {"Basic_To_Pic", Nothing, Picture, Anything, Anything, true},
    {"UpperLower_LowerUpper", Picture, Picture, Name, Name},
    {"FirstBlank_Letter", MarkedWord, Letter, Initial, Initial},
    {"Basic_To_Letter", Nothing, Picture, Anything, Anything, true},
}};

// The mode matters only for Initial. With ToLower, "Apple" and "ant" both give "a" and match; with
// ToDefault they give "A" and "a" and do not.
bool Matches(Match match, WordMode mode, std::string_view item, std::string_view question) {
    if (match == Name) return SameLetters(item, question);
    return match == Anything || InitialOf(item, mode) == InitialOf(question, mode);
}

/// A bubble that shows one letter is judged by that letter, whatever word it was cut from.
bool ShowsOnlyALetter(const CategoryRules& rules, WordMode mode, std::string_view item) {
    // With UpperToLower the bubble text is the whole name, so "apple" has five letters and keeps
    // the row's own match, while a name of one letter is judged as a letter.
    return rules.bubble == Letter && Letters(BubbleLetterOf(item, mode)).size() == 1;
}

}  // namespace

const CategoryRules& RulesOf(GameCategory category) {
    return kRules.at(size_t(category));
}

GameCategory CategoryNamed(std::string_view name) {
    const auto found = std::ranges::find(kRules, name, &CategoryRules::name);
    if (found == kRules.end()) throw std::invalid_argument("the game knows no \"" + std::string(name) + "\"");
    // The row's position becomes the category: "Pic_To_Sound" stands at index 3, which is its
    // enumerator's value. Rows and enumerators must therefore be added or moved together.
    return GameCategory(found - kRules.begin());
}

std::string InitialOf(std::string_view name, WordMode mode) {
    const std::string letter = LetterAt(name, 0);
    // UpperToLower takes the last branch and gives a capital, just as ToUpper does.
    return mode == WordMode::ToDefault ? letter : mode == WordMode::ToLower ? ToLower(letter) : ToUpper(letter);
}

std::string BubbleLetterOf(std::string_view name, WordMode mode) {
    return mode == WordMode::UpperToLower ? std::string(name) : InitialOf(name, mode);
}

bool Answers(GameCategory category, WordMode mode, std::string_view item, std::string_view question) {
    // There a letter's case is what is asked.
    if (category == GameCategory::UpperLower_LowerUpper) return item == question;
    const CategoryRules& rules = RulesOf(category);
    return Matches(ShowsOnlyALetter(rules, mode, item) ? Initial : rules.right, mode, item, question);
}

bool IsKept(GameCategory category, WordMode mode, std::string_view item, std::string_view question) {
    if (category == GameCategory::UpperLower_LowerUpper) return item == question;
    const CategoryRules& rules = RulesOf(category);
    if (ShowsOnlyALetter(rules, mode, item)) return Answers(category, mode, item, question);
    // A right catch need not be kept: under Letter_To_Word "apple" answers "ant" by its initial,
    // but the names differ. Where initials decide, they are compared here as written, whatever the
    // mode.
    return Matches(rules.kept, WordMode::ToDefault, item, question);
}

}  // namespace pemby::FallAndReceive
