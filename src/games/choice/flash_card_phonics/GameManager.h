// The letters of the phonics viewer, and the words that belong to each.
#pragma once

#include <map>

#include "kit/Word.h"
#include "platform/scene/Component.h"

namespace pemby::FlashCardPhonics {

/// The first three say which letter of a word is red.
enum class StudyType { FIRST = 0, MIDDLE = 1, END = 2, MIX = 3, REVIEW = 4 };

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;
    /// In `wordDic`, the review's lobby picture.
    static constexpr const char* kLobby = "lobby";

    StudyType studyType = StudyType::FIRST;
    Words phonicsList;
    std::map<std::string, Words> wordDic;  ///< By letter. A list begins with the word of its title card.
    Words wordInfo;                        ///< The list being browsed.
    Words wordLetters;                     ///< In a review, the letter of each word of `wordInfo`.
    std::string resourcesType = "word_a";  ///< The letter chosen last.

    bool IsReview() const { return studyType == StudyType::REVIEW; }
    /// A letter without a list is reported, and leaves the current one.
    void ChooseLetter(const std::string& letter);

protected:
    void OnCreate() override;
};

}  // namespace pemby::FlashCardPhonics
