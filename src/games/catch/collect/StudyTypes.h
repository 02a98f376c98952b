// The farmyard game's thirteen kinds of lesson.
#pragma once

#include <array>

namespace pemby::Collect {

enum class StudyType {
    SOUND_IMAGE = 0,
    IMAGE_IMAGE = 1,
    P_IMAGE = 2,
    COUNT = 3,
    ALPHABET = 4,
    TEXT_MIXLIST = 5,
    SENTENCE_IMAGE = 6,
    COUNT_N = 7,
    SOUND_MATCHIMAGE = 8,
    IMAGE_MIXLIST = 9,
    SOUND_MIXLIST = 10,
    IMAGE_OTHERIMAGE = 11,
    ADD = 12
};

/// Where a round's question comes from.
enum class Source { Words, SecondList, Numbers };
/// What the window shows of it.
enum class Shows { Speaker, Picture, Text, SpeakerAndText };
/// How the ten items are dealt.
enum class Items {
    RandomWords,
    RandomSeconds,
    Mix,  ///< Every match, and others, from the list that does not ask.
    ByLetter,
    Alphabet,
    Counting,  ///< All alike, and some of them in the pen already.
    RoundWord
};
/// What makes a pen right.
enum class Rule { Word, Letter, Count };

struct StudyRules {
    const char* secondList;  ///< Its type in the word list, or null.
    Source source;
    Shows shows;
    Items items;
    Rule rule;
};

constexpr StudyRules RulesOf(StudyType type) {
    constexpr std::array<StudyRules, 13> kRules{{
        {nullptr, Source::Words, Shows::Speaker, Items::RandomWords, Rule::Word},      // SOUND_IMAGE
        {nullptr, Source::Words, Shows::Picture, Items::RandomWords, Rule::Word},      // IMAGE_IMAGE
        {"phonics", Source::SecondList, Shows::Text, Items::ByLetter, Rule::Letter},   // P_IMAGE
        {"number", Source::Numbers, Shows::Text, Items::Counting, Rule::Count},        // COUNT
        {"_word", Source::Words, Shows::SpeakerAndText, Items::Alphabet, Rule::Word},  // ALPHABET
        {"_word", Source::Words, Shows::Text, Items::Mix, Rule::Word},                 // TEXT_MIXLIST
        {"_Sentence", Source::SecondList, Shows::Text, Items::Mix, Rule::Word},        // SENTENCE_IMAGE
        {"number", Source::Numbers, Shows::Text, Items::Counting, Rule::Count},        // COUNT_N
        {"_sound", Source::Words, Shows::Speaker, Items::RandomWords, Rule::Word},     // SOUND_MATCHIMAGE
        {"_word", Source::Words, Shows::Picture, Items::Mix, Rule::Word},              // IMAGE_MIXLIST
        {"_word", Source::Words, Shows::Speaker, Items::Mix, Rule::Word},              // SOUND_MIXLIST
        {"_word", Source::Words, Shows::Picture, Items::RandomSeconds, Rule::Word},    // IMAGE_OTHERIMAGE
        {"number", Source::Words, Shows::Text, Items::RoundWord, Rule::Count},         // ADD
    }};
    return kRules.at(size_t(type));
}

}  // namespace pemby::Collect
