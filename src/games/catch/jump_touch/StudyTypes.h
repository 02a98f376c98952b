// The dinosaur run's nine kinds of lesson.
#pragma once

#include <array>

namespace pemby::JumpTouch {

enum class StudyType {
    STUDY = 0,
    PRACTICE = 1,
    TEXT_IMAGE = 2,
    SHADOW_IMAGE = 3,
    BLANK_PHONICS = 4,
    BLANK_PHONICS_M = 5,
    PHONICS_IMAGE = 6,
    IMAGE_PHONICS = 7,
    BLANK_PHONICS_E = 8
};

/// What a round is about, which decides what the items show and which of them is right.
enum class Task {
    TakeAll,      ///< There is no question.
    FindPicture,  ///< The picture of a name or a silhouette.
    FindLetter,   ///< One letter of a pictured word.
    FindInitial   ///< A picture that begins with a letter.
};

constexpr Task TaskOf(StudyType type) {
    constexpr std::array kTasks{
        Task::TakeAll,      // STUDY
        Task::TakeAll,      // PRACTICE
        Task::FindPicture,  // TEXT_IMAGE
        Task::FindPicture,  // SHADOW_IMAGE
        Task::FindLetter,   // BLANK_PHONICS
        Task::FindLetter,   // BLANK_PHONICS_M
        Task::FindInitial,  // PHONICS_IMAGE
        Task::FindLetter,   // IMAGE_PHONICS
        Task::FindLetter,   // BLANK_PHONICS_E
    };
    return kTasks.at(size_t(type));
}

}  // namespace pemby::JumpTouch
