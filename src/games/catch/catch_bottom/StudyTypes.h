// The fishing game's nine kinds of lesson.
#pragma once

#include <array>

namespace pemby::CatchBottom {

enum class StudyType {
    STUDY = 0,
    TEXT_IMAGE = 1,
    PHONICS_IMAGE = 2,
    BLANK_PHONICS = 3,
    BLANK_PHONICS_M = 4,
    IMAGE_IMAGE = 5,
    SOUND_IMAGE = 6,
    IMAGE_PHONICS = 7,
    WORD_IMAGE = 8
};

enum class Question { None, Name, Letter, Blank, Picture, Sound };
/// What swims past: the study list, the round word or the picked word among distractors, or the phonics list.
enum class Shoal { StudyList, RoundWord, PickedWord, Letters };
enum class Rule { Always, WholeWord, ShownLetter, TestedLetter, WordEnding };

struct StudyRules {
    Question question;
    Shoal shoal;
    Rule rule;
    bool spellsCatch = false;  ///< The answer is the caught word's name, which stays a moment longer.
};

constexpr StudyRules RulesOf(StudyType type) {
    constexpr std::array<StudyRules, 9> kRules{{
        {Question::None, Shoal::StudyList, Rule::Always, true},     // STUDY
        {Question::Name, Shoal::RoundWord, Rule::WholeWord, true},  // TEXT_IMAGE
        {Question::Letter, Shoal::PickedWord, Rule::ShownLetter},   // PHONICS_IMAGE
        {Question::Blank, Shoal::Letters, Rule::TestedLetter},      // BLANK_PHONICS
        {Question::Blank, Shoal::Letters, Rule::TestedLetter},      // BLANK_PHONICS_M
        {Question::Picture, Shoal::RoundWord, Rule::WholeWord},     // IMAGE_IMAGE
        {Question::Sound, Shoal::RoundWord, Rule::WholeWord},       // SOUND_IMAGE
        {Question::Picture, Shoal::Letters, Rule::WordEnding},      // IMAGE_PHONICS
        {Question::Name, Shoal::RoundWord, Rule::WholeWord},        // WORD_IMAGE
    }};
    return kRules.at(size_t(type));
}

}  // namespace pemby::CatchBottom
