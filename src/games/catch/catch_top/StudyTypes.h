// The frog game's nine kinds of lesson.
#pragma once

#include <array>

namespace pemby::CatchTop {

enum class StudyType {
    STUDY = 0,
    ALPHABET_IMAGE = 1,
    WORD_IMAGE = 2,
    BLANK_ALPHABET = 3,
    BLANK_ALPHABET_M = 4,
    SOUND_IMAGE = 5,
    IMAGE_IMAGE = 6,
    MIXALPHABET_IMAGE = 7,
    BLANK_ALPHABET_E = 8
};

/// A blank is answered by bubbles with letters, and every other question by bubbles with pictures.
enum class Question { None, Letter, Name, Blank, Sound, SecondPicture };
/// The part of two names that must be the same.
enum class Key { Nothing, WholeName, FirstLetter, MiddleLetter, LastLetter, Prefix };

struct StudyRules {
    Question question;
    Key key;
};

constexpr StudyRules RulesOf(StudyType type) {
    constexpr std::array<StudyRules, 9> kRules{{
        {Question::None, Key::Nothing},             // STUDY
        {Question::Letter, Key::FirstLetter},       // ALPHABET_IMAGE
        {Question::Name, Key::WholeName},           // WORD_IMAGE
        {Question::Blank, Key::FirstLetter},        // BLANK_ALPHABET
        {Question::Blank, Key::MiddleLetter},       // BLANK_ALPHABET_M
        {Question::Sound, Key::WholeName},          // SOUND_IMAGE
        {Question::SecondPicture, Key::WholeName},  // IMAGE_IMAGE
        {Question::Letter, Key::Prefix},            // MIXALPHABET_IMAGE
        {Question::Blank, Key::LastLetter},         // BLANK_ALPHABET_E
    }};
    return kRules.at(size_t(type));
}

}  // namespace pemby::CatchTop
