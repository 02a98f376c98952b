// How the slot machine cuts a word into three parts, and which of them the child fills in.
#pragma once

#include <string>
#include <string_view>

namespace pemby::_Game_Jackpot_Jackpot {

enum class GameBlankState { FRIST = 0, MIDDLE = 1, LAST = 2 };
enum class GameWordFirst { ToUpper = 0, ToLower = 1 };
enum class GameWordMiddle { ToUpperWithFirstWord = 0, ToLowerWithFirstWord = 1, ToDefaultFullWord = 2 };
enum class GameWordLast { ToUpperWithFirstWord = 0, ToLowerWithFirstWord = 1, ToDefaultFullWord = 2 };

/// What a reel shows: pictures, or one of the parts.
enum class ReelMode { Quest, First, Middle, Last };

struct Spelling {
    GameWordFirst VelmoGameWordFirst = GameWordFirst::ToLower;
    GameWordMiddle VelmoGameWordMiddle = GameWordMiddle::ToLowerWithFirstWord;
    GameWordLast VelmoGameWordLast = GameWordLast::ToLowerWithFirstWord;
    GameBlankState VelmoGameBlankState = GameBlankState::FRIST;
    bool isLastWordShow = true;  ///< When false, a word has two parts.

    ReelMode BlankMode() const { return ReelMode(int(VelmoGameBlankState) + int(ReelMode::First)); }
    bool Shows(ReelMode mode) const;
    /// What a reel that is not the blank one shows of a word, which has two letters or more.
    std::string PartOf(std::string_view word, ReelMode mode) const;
    /// The one letter that fills the blank.
    std::string MissingLetter(std::string_view word) const;

private:
    std::string InCaseOf(ReelMode mode, const std::string& text) const;
};

}  // namespace pemby::_Game_Jackpot_Jackpot
