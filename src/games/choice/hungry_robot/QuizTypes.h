// The feeding quiz's nine kinds of question, and its three eaters.
#pragma once

#include <array>
#include <string_view>

namespace pemby::HungryRobot {

enum class QuizType {
    SOUND_IMAGE = 0,
    BLANK_PHONICS = 1,
    PHONICS_IMAGE = 2,
    TEXT_IMAGE = 3,
    IMAGE_IMAGE = 4,
    PHONICS_PHONICS = 5,
    IMAGE_PHONICS = 6,
    IMAGE_IMAGE_CORRELATION = 7,
    SENTENCE_IMAGE = 8
};

enum class HungryType { ROBOT = 0, MONSTER = 1, ALIEN = 2 };

/// What the window shows. A capital and a partner are the word's entry in the second list.
enum class Asks { Speaker, Blank, Text, Picture, Capital, Partner };

/// What the boxes hold: the word among others, or letters of the second list.
enum class Offers { OtherNames, OtherInitials, Letters };

struct QuizRules {
    std::string_view secondList;
    Asks asks = Asks::Text;
    Offers offers = Offers::OtherNames;
    float askScale = 0;     ///< Of the window's picture; 0 is the scale that the stage gave it.
    float answerScale = 0;  ///< Of the word's picture, which takes its place after a right answer.

    bool IsPhonics() const { return secondList == "phonics"; }
};

constexpr QuizRules RulesOf(QuizType type) {
    constexpr std::array kRules{
        QuizRules{"", Asks::Speaker, Offers::OtherNames, 0, 0.2f},                 // SOUND_IMAGE
        QuizRules{"phonics", Asks::Blank, Offers::Letters},                        // BLANK_PHONICS
        QuizRules{"phonics", Asks::Capital, Offers::OtherInitials, 0.35f, 0.25f},  // PHONICS_IMAGE
        QuizRules{"", Asks::Text, Offers::OtherNames},                             // TEXT_IMAGE
        QuizRules{"question", Asks::Partner, Offers::OtherInitials, 0.4f, 0.25f},  // IMAGE_IMAGE
        QuizRules{"phonics", Asks::Capital, Offers::OtherInitials},                // PHONICS_PHONICS
        QuizRules{"phonics", Asks::Picture, Offers::Letters, 0.25f, 0.25f},        // IMAGE_PHONICS
        QuizRules{"question", Asks::Partner, Offers::OtherNames, 0.25f, 0.25f},    // IMAGE_IMAGE_CORRELATION
        QuizRules{"question", Asks::Text, Offers::OtherNames},                     // SENTENCE_IMAGE
    };
    return kRules.at(size_t(type));
}

/// A wait that may also last for as long as the round's word takes to say.
struct Delay {
    float seconds = 0;
    bool afterWord = false;
};

/// Times are seconds from the moment a box is eaten, unless they say otherwise.
struct EaterRules {
    Delay toCorrect;
    Delay toWrong;
    float wrongToSpit = 0;  ///< From the end of `toWrong`.
    float toReturn = 0;     ///< When a wrong box starts for home.
    float toReturnInPhonics = 0;
    float boxScale = 0;     ///< What a tapped box shrinks to.
    float shrinkDelay = 0;  ///< From the tap.
    float largestPicture = 1;
    bool beepsVerdict = false;  ///< The others make their sounds in their animations.
};

constexpr EaterRules RulesOf(HungryType type) {
    constexpr std::array kRules{
        EaterRules{{2}, {2}, 0.5f, 2.6f, 2.6f, 0.74f, 0, 1, true},     // ROBOT
        EaterRules{{0.5f, true}, {1}, 1.5f, 3, 3, 0.74f, 0, 0.3f},     // MONSTER
        EaterRules{{0.5f, true}, {-1, true}, 1.5f, 2, 3.5f, 0, 0.5f},  // ALIEN
    };
    return kRules.at(size_t(type));
}

}  // namespace pemby::HungryRobot
