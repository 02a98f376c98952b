// The reel game's eight kinds of puzzle.
#pragma once

#include <array>

namespace pemby::Gameboy {

enum class StudyType {
    match2 = 0,
    shadow_match2 = 1,
    word_match2 = 2,
    match3 = 3,
    shadow_match3 = 4,
    word_match3 = 5,
    image_textmatch3 = 6,
    image_textmatch2 = 7
};

enum class MatchPosition { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

/// What asks: the picture or the name of the "word" entry, or the picture of the "_word" entry.
enum class Asks { Picture, Name, SecondPicture };

/// How the items in the window make a word.
enum class LineUp {
    SameName,
    Letters,  ///< Each reel gives the letter at its own place.
    Halves    ///< Names such as "c/at": the left reel gives the start, and the right one the end.
};

struct StudyRules {
    int reels = 2;
    Asks asks = Asks::Picture;
    LineUp lineUp = LineUp::SameName;
};

constexpr StudyRules RulesOf(StudyType type) {
    constexpr std::array kRules{
        StudyRules{2, Asks::Picture},                         // match2
        StudyRules{2, Asks::SecondPicture},                   // shadow_match2
        StudyRules{2, Asks::Name},                            // word_match2
        StudyRules{3, Asks::Picture},                         // match3
        StudyRules{3, Asks::SecondPicture},                   // shadow_match3
        StudyRules{3, Asks::Name},                            // word_match3
        StudyRules{3, Asks::SecondPicture, LineUp::Letters},  // image_textmatch3
        StudyRules{2, Asks::SecondPicture, LineUp::Halves},   // image_textmatch2
    };
    return kRules.at(size_t(type));
}

}  // namespace pemby::Gameboy
