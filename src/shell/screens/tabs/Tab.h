// The tabs of the child's top bar.
#pragma once

#include <array>

#include "shell/screens/common/ScreenNames.h"

namespace pemby {

/// From the left. A tab's number is also that of its stage in the tutorial.
enum class Tab { Lesson, Song, Story, Listen, Phonics, GameBox, BookStore };

struct TabEntry {
    const char* scene;  ///< Null for the story, which is a movie.
    const char* icon;
    const char* label;
};

inline constexpr std::array kTabs{
    TabEntry{SceneNames::kLesson, "screens/bar/tab_lesson", "Lesson"},
    TabEntry{SceneNames::kSong, "screens/bar/tab_song", "Song"},
    TabEntry{nullptr, "screens/bar/tab_story", "Story"},
    TabEntry{SceneNames::kListen, "screens/bar/tab_listen", "Listen"},
    TabEntry{SceneNames::kPhonics, "screens/bar/tab_phonics", "Phonics"},
    TabEntry{SceneNames::kGameBox, "screens/bar/tab_game", "Game"},
    TabEntry{SceneNames::kBookStore, "screens/bar/tab_books", "Books"},
};

}  // namespace pemby
