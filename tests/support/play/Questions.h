// Reading the window in which a catch game asks.
#pragma once

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {

/// The word that the window pictures or spells, or else the one that its speaker said. Empty when it shows nothing.
inline std::string ReadQuestion(const Child& child, Rect window) {
    if (const auto pictures = child.Pictures(window); !pictures.empty()) return ToLower(pictures.front().word);
    if (const auto texts = child.Texts(window); !texts.empty()) return ToLower(texts.front().word);
    return child.Things("speaker").empty() ? "" : child.LastSaid();
}

/// What a question and its answer have in common.
/// A blank is filled by one letter, never by a whole word that begins or ends alike.
enum class Likeness { Anything, Word, FirstLetter, SecondLetter, LastLetter, Ending, FirstBlank, LastBlank };

/// `offered` is a word, an ending such as "-at", or a letter that stands for the part in question. A child sees no
/// difference of case.
inline bool IsAlike(Likeness likeness, std::string asked, std::string offered) {
    asked = ToLower(asked);
    offered = ToLower(offered);
    switch (likeness) {
        case Likeness::Anything: return true;
        case Likeness::Word: return asked == offered;
        case Likeness::FirstLetter: return LetterAt(asked, 0) == LetterAt(offered, 0);
        case Likeness::SecondLetter: return LetterAt(asked, 1) == offered;
        case Likeness::LastLetter: return LetterAt(asked, -1) == LetterAt(offered, -1);
        case Likeness::FirstBlank: return offered == LetterAt(offered, 0) && LetterAt(asked, 0) == offered;
        case Likeness::LastBlank: return offered == LetterAt(offered, 0) && LetterAt(asked, -1) == offered;
        // An ending by its last letter, or where the list has none a letter, which is then the first; never a whole
        // word.
        case Likeness::Ending:
            return offered.starts_with("-") ? LetterAt(asked, -1) == LetterAt(offered, -1)
                                            : offered.size() == 1 && LetterAt(asked, 0) == offered;
    }
    return false;
}

/// The rule of the child's variant; `Likeness::Word` for one that is not in the table.
inline Likeness LikenessOf(const Child& child, const std::map<std::string, Likeness>& byVariant) {
    const auto found = byVariant.find(child.lesson.variant);
    return found == byVariant.end() ? Likeness::Word : found->second;
}

/// Watches the words that fly through `lane` for a moment, and taps ahead of one that answers the question in
/// `window`, or of a wrong one while a mistake is owed.
void TapFlyingAnswer(Child& child, Likeness likeness, Rect window, Rect lane);

}  // namespace pemby
