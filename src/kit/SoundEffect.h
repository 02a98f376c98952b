// Sets of sounds that a game or an animation plays from.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Audio.h"

namespace pemby {

/// The built-in sounds of those names.
std::vector<ClipPtr> ClipsNamed(const std::vector<std::string>& names);

/// A game's sounds for right answers, or for wrong ones. They overlap other effects, and `function` becomes the app's
/// one pending call. An empty set plays nothing.
class SoundEffect : public Component {
public:
    explicit SoundEffect(std::vector<ClipPtr> clips = {}) : soundEffect(std::move(clips)) {}

    float soundVolume = 0.3f;
    std::vector<ClipPtr> soundEffect;

    void PlayRandomSoundEffect(Function function = {}) const;
    /// An index outside the set is the nearest one inside.
    void PlayFixedSoundEffect(int arrayIndex, Function function = {}) const;
    /// Brings every index inside the set, and plays one of them.
    void PlayFixedSoundEffect(std::span<int> arrayIndexs, Function function = {}) const;

private:
    int Clamped(int index) const;
};

/// Plays its clips at the events "PlaySingleSound" and "PlayMultiSound" of the animator on its object. Their argument
/// is a clip's name, or the name, a comma and a volume.
class AniAudioManager : public Component {
public:
    explicit AniAudioManager(std::vector<ClipPtr> clips) : audioClips(std::move(clips)) {}

    void PlaySingleSound(const std::string& clipName);
    void PlayMultiSound(const std::string& clipName);

protected:
    void OnCreate() override;

private:
    /// The clip and its volume; no clip for an unknown name or a volume that is no number.
    std::pair<ClipPtr, float> Resolve(const std::string& clipName) const;

    std::vector<ClipPtr> audioClips;
    std::map<std::string, ClipPtr> audioDic;
};

}  // namespace pemby
