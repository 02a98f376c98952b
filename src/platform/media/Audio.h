// Sound clips and the sources that play them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/storage/Files.h"

namespace pemby {

/// The samples behind a clip, wherever they are kept at the moment.
class AudioData;

struct AudioClip {
    std::string name;  ///< A built-in sound's last name ("pop" for "effects/pop"), or the one it was given.
    float length = 0;  ///< Seconds.
    std::shared_ptr<AudioData> data;
    bool builtIn = false;  ///< The app's own music or effect rather than a lesson's sound.
};

using ClipPtr = std::shared_ptr<const AudioClip>;

namespace Clips {

/// A built-in sound by its path under art/, such as "effects/pop" or "music/shop". A missing or damaged one is logged
/// as an error and is silent, so that nothing waits for it in vain. The empty name is null.
ClipPtr Get(std::string_view name);

/// Read a WAV or MP3 sound. They throw an error that names it.
ClipPtr Load(const Path& file, std::string name);
ClipPtr Decode(std::string bytes, std::string name);

/// A moment of silence.
ClipPtr Silence(std::string name);

/// Writes any sound that `Load` reads as a PCM WAV file, whole or not at all. Throws.
void ConvertToWav(const Path& from, const Path& to);

}  // namespace Clips

/// Plays one clip at a time, and stops when its object is switched off. A sound ends by its length, counted in frames
/// that go on during a pause, so play is the same with and without a sound card.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    ClipPtr clip;
    float volume = 1;
    bool loop = false;  ///< Read by `Play`.
    bool mute = false;

    /// From the start, cutting what it was playing. Without a clip it only stops.
    void Play(float delay = 0);
    /// On top of whatever it is playing.
    void PlayOneShot(const ClipPtr& sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Voices;

    float Loudness() const { return mute ? 0 : volume; }

    std::unique_ptr<Voices> voices_;
};

namespace Sound {

/// Plays a clip to its end on a voice of its own, whatever becomes of the scene: the click of a control.
void Play(const ClipPtr& clip, float volume = 1);

}  // namespace Sound
}  // namespace pemby
