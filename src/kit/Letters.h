// Letters as a child reads them: "P" and "p" are one letter. A game that compares a word's letters with a list of
// letters, or looks one up there, does it with these, so that "Pig" in a list of small letters still plays.
#pragma once

#include <algorithm>
#include <string_view>

#include "kit/Word.h"
#include "platform/core/Strings.h"

namespace pemby {

/// Whether two letters, or two names, are the same but for case. Case is ASCII case, as the lessons are English.
inline bool SameLetters(std::string_view one, std::string_view other) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// Whether two names begin with the same letter, in either case. An empty name begins with none.
inline bool SameInitial(std::string_view one, std::string_view other) {
    return !one.empty() && !other.empty() && SameLetters(LetterAt(one, 0), LetterAt(other, 0));
}

/// The first entry that is named `name` but for case, or null.
inline const Word* FindLetter(const Words& words, std::string_view name) {
    const auto found = std::ranges::find_if(words, [&](const Word& word) { return SameLetters(word.name, name); });
    return found == words.end() ? nullptr : &*found;
}
/// The last such entry, or null.
inline const Word* FindLastLetter(const Words& words, std::string_view name) {
    const auto found = std::ranges::find_if(words.rbegin(), words.rend(),
                                            [&](const Word& word) { return SameLetters(word.name, name); });
    return found == words.rend() ? nullptr : &*found;
}

}  // namespace pemby
