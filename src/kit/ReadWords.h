// Loading the words of a list.
#pragma once

#include <future>
#include <vector>

#include "kit/Word.h"

namespace pemby {

/// Each picture is decoded to see that it is sound, which is most of a game's loading, so a few are done side by side.
/// `pictureOf` runs on other threads; `wordOf` gives the rest of an entry's word on this one.
template <class Entry, class PictureOf, class WordOf>
Words ReadWords(const std::vector<Entry>& entries, PictureOf pictureOf, WordOf wordOf) {
    constexpr size_t kAtOnce = 4;
    std::vector<std::future<SpritePtr>> pictures;
    Words words;
    for (const Entry& entry : entries) {
        while (pictures.size() < std::min(words.size() + kAtOnce, entries.size())) {
            pictures.push_back(std::async(std::launch::async, pictureOf, entries[pictures.size()]));
        }
        Word word = wordOf(entry);
        word.image = pictures[words.size()].get();
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace pemby
