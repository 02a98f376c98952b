// What the players of the spelling games have in common.
#pragma once

#include "support/play/Child.h"

namespace pemby::LetterDragging {

/// A block or a word tile, or a blank, with what can be read on it.
struct Piece {
    Vec2 at;
    std::string text;
};

/// The things with that picture, from left to right.
std::vector<Piece> Pieces(const Child& child, std::string_view picture);
/// Those that do not lie in a blank.
std::vector<Piece> Loose(const Child& child, std::string_view picture = "block");
/// The places, from the left, of the blanks in which no such thing lies.
std::vector<size_t> OpenBlanks(const Child& child, std::string_view picture = "block");

/// The word's picture once it has come to rest in the middle.
std::optional<Shown> Question(const Child& child);
/// Drags a loose block with that letter, in either case, to the blank at that place, and waits for it to settle.
void Place(Child& child, std::string_view letter, size_t blank);
/// Fills the open blanks from left to right.
void Spell(Child& child, std::string_view word);
/// Does `solve` with every card of a carousel, and swipes on, until the first comes round again.
void GoRound(Child& child, const std::function<void(const std::string& word)>& solve);

}  // namespace pemby::LetterDragging
