/*
 * Cuts a word into the parts that the reels show and puts each in the case set for it. `Shows`
 * decides whether there are two parts or three, and `PartOf` follows it, so that a hidden part's
 * letters go to its neighbour.
 */
#include "games/quest/jackpot/Spelling.h"

#include <array>

#include "platform/core/Strings.h"

namespace pemby::_Game_Jackpot_Jackpot {

bool Spelling::Shows(ReelMode mode) const {
    return isLastWordShow || mode != (BlankMode() == ReelMode::Last ? ReelMode::Middle : ReelMode::Last);
}

std::string Spelling::InCaseOf(ReelMode mode, const std::string& text) const {
    // The three settings number their cases alike: upper, lower, as stored.
    const int setting = mode == ReelMode::First    ? int(VelmoGameWordFirst)
                        : mode == ReelMode::Middle ? int(VelmoGameWordMiddle)
                                                   : int(VelmoGameWordLast);
    return std::array{ToUpper(text), ToLower(text), text}.at(size_t(setting));
}

std::string Spelling::PartOf(std::string_view word, ReelMode mode) const {
    const std::string first = LetterAt(word, 0);
    const std::string last = LetterAt(word, -1);
    if (mode == ReelMode::Last) return isLastWordShow ? InCaseOf(mode, last) : "";
    if (mode == ReelMode::First && Shows(ReelMode::Middle)) return InCaseOf(mode, first);

    // "apple" in three parts gives "ppl" here. If the last letter is the blank of a two-part word,
    // the first reel takes "appl".
    if (mode == ReelMode::Middle) word.remove_prefix(first.size());
    const bool toTheEnd = !isLastWordShow || VelmoGameWordMiddle == GameWordMiddle::ToDefaultFullWord;
    if (mode == ReelMode::First || !toTheEnd) word = word.substr(0, word.size() - last.size());
    return InCaseOf(mode, std::string(word));
}

std::string Spelling::MissingLetter(std::string_view word) const {
    // A middle blank is the second letter, however long the word is.
    constexpr std::array kPlaceOfBlank{0, 1, -1};
    return InCaseOf(BlankMode(), LetterAt(word, kPlaceOfBlank.at(size_t(VelmoGameBlankState))));
}

}  // namespace pemby::_Game_Jackpot_Jackpot
