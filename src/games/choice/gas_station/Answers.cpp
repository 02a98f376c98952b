/*
 * Works out from names alone which example answers a question, what a made answer is called, and
 * what markup then fills the blank. Nothing here keeps state. `IsRight` and `AnswerOf` have to
 * keep in step: the game deals the name from `AnswerOf` when no listed example passes `IsRight`,
 * so that name must itself pass.
 */
#include "games/choice/gas_station/Answers.h"

#include "kit/Letters.h"
#include "platform/core/Strings.h"

namespace pemby::GasStation {
namespace {

/// The word with its first letter in red, or for "x_box" and "-x_box" with its last x.
std::optional<std::string> MarkedWord(const std::string& question) {
    const size_t cut = question.find('_');
    if (cut == std::string::npos) return WordText::RedLetter(question, 0);
    const std::string word = question.substr(cut + 1);
    const std::string letter = ToLower(Split(question.substr(0, cut), '-').back());
    const std::vector<std::string> letters = Letters(ToLower(word));
    // Scanning from the end finds the last match: "x_box" gives index 2 of "box", and a letter
    // that the word lacks gives no markup, which leaves the blank alone.
    for (int i = int(letters.size()) - 1; i >= 0; --i) {
        if (letters[size_t(i)] == letter) return WordText::RedLetter(word, i);
    }
    return std::nullopt;
}

}  // namespace

bool IsRight(QuestionType type, const std::string& question, const std::string& example) {
    using enum QuestionType;
    switch (type) {
        case IMAGE_ALPHABET:
        case FIRSTBLANK_ALPHABET:
            // "x_box" wants the whole example to be "x"; without an underscore just the first
            // letters are compared, so "bat" answers "box".
            if (Contains(question, "_")) return SameLetters(example, Split(question, '_').front());
            return SameLetters(LetterAt(example, 0), LetterAt(question, 0));
        case MIDDLEBLANK_ALPHABET: return SameLetters(example, LetterAt(question, 1));
        case ENDBLANK_ALPHABET: return SameLetters(example, LetterAt(question, -1));
        default: return SameLetters(example, question);
    }
}

std::string AnswerOf(QuestionType type, const std::string& question) {
    using enum QuestionType;
    switch (type) {
        case IMAGE_ALPHABET:
        case FIRSTBLANK_ALPHABET: return Contains(question, "_") ? Split(question, '_').front() : LetterAt(question, 0);
        case MIDDLEBLANK_ALPHABET: return LetterAt(question, 1);
        case ENDBLANK_ALPHABET: return LetterAt(question, -1);
        default: return question;
    }
}

std::optional<std::string> FilledBlank(QuestionType type, CharactorType customer, const std::string& question,
                                       const std::string& example) {
    using enum QuestionType;
    // Of the silhouette questions, just these two customers get the name written beside the
    // picture.
    const bool readsWords = customer == CharactorType::Submarine || customer == CharactorType::Spaceship;
    switch (type) {
        case BLACKIMAGE_IMAGE: return readsWords ? std::optional(Text::Escape(question)) : std::nullopt;
        case IMAGE_ALPHABET: return MarkedWord(question);
        case FIRSTBLANK_ALPHABET: return Text::Escape(LetterAt(example, 0));
        case MIDDLEBLANK_ALPHABET: return Text::Escape(example);
        case ENDBLANK_ALPHABET: return WordText::RedLetter(question, -1);
        default: return std::nullopt;
    }
}

}  // namespace pemby::GasStation
