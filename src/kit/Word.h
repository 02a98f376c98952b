// The unit of every word list.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/media/Audio.h"

namespace pemby {

/// The sound that a word list gives an entry without a sound of its own.
inline constexpr std::string_view kSilentSound = "No_Sound";

struct Word {
    std::string name;  ///< The word, letter or sentence, as it is shown and compared.
    SpritePtr image;   ///< Null when it has no picture.
    ClipPtr audio;     ///< A loaded word without a sound has a silent one.

    /// Whether it has a sound of its own.
    bool HasSound() const { return audio && audio->data && audio->name != kSilentSound; }

    /// The same name with the very same picture and sound: two loads of one entry differ.
    bool operator==(const Word&) const = default;
};

using Words = std::vector<Word>;

/// The first word of that name, or null.
inline const Word* FindWord(const Words& words, std::string_view name) {
    const auto found = std::ranges::find(words, name, &Word::name);
    return found == words.end() ? nullptr : &*found;
}

}  // namespace pemby
