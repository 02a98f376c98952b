// A folder with "JSON", "Images" and "Audios" in it: one book of a level pack.
#pragma once

#include "kit/Word.h"
#include "platform/storage/Files.h"

namespace pemby {

/// Every name comes from outside, and one that would leave the folder is refused.
class ContentFolder {
public:
    explicit ContentFolder(Path base) : base_(std::move(base)) {}

    /// Where the game being started finds its word list, by the run mode.
    static ContentFolder OfWordLists();
    /// Where sounds that are played by name lie, by the run mode.
    static ContentFolder OfNamedSounds();

    Path WordList(std::string_view file) const;
    /// Throws when it is missing or damaged.
    SpritePtr Picture(const std::string& name) const;
    /// The file that `name` is played from: its WAV, else its MP3, else the silent fallback. The desktop build turns
    /// an MP3 into a WAV beside it first, and throws when that fails.
    Path SoundFile(std::string_view name) const;
    bool HasWav(std::string_view name) const;
    /// Never null: a sound that cannot be had is silent, so that no game waits for it in vain.
    static ClipPtr LoadSound(const Path& file, std::string name);

private:
    Path base_;
};

}  // namespace pemby
