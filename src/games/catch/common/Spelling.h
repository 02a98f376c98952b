// The pieces of a name that the answer rules of the catch games compare. A letter that is not there is empty.
#pragma once

#include "platform/core/Strings.h"

namespace pemby::Catch {

/// As the position of a letter.
constexpr int kLastLetter = -1;

inline std::string FirstLetter(std::string_view name) {
    return LetterAt(name, 0);
}
inline std::string LastLetter(std::string_view name) {
    return LetterAt(name, kLastLetter);
}
/// Whether it is a word ending such as "-at".
inline bool IsEnding(std::string_view name) {
    return Contains(name, "-");
}

/// A name cut around one of its letters.
struct Cut {
    std::string before;
    std::string letter;
    std::string after;
};

/// `index` counts from the end when it is negative.
inline Cut CutAt(std::string_view name, int index) {
    const std::vector<std::string> letters = Letters(name);
    if (index < 0) index += int(letters.size());
    Cut cut;
    for (int i = 0; const std::string& letter : letters) {
        (i < index ? cut.before : i == index ? cut.letter : cut.after) += letter;
        ++i;
    }
    return cut;
}

}  // namespace pemby::Catch
