// The app's one sound player.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/media/Audio.h"

namespace pemby {

/// Music loops on one source, a single effect cuts the one before it, and overlapping effects take three sources in
/// turn. A `callback` becomes the app's one pending call (`Utils::Invoke`), due half a second after the clip's end; a
/// sound without one leaves that call alone. A null clip plays nothing and schedules nothing.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    void PlayEffAudio(const ClipPtr& selectedClip, float fVolume, Function callback = {});
    void PlayEffAudio(const std::string& FileName, float fVolume);
    /// Does nothing at all while an effect is playing.
    void PlayEffAudio(const std::string& FileName, float fVolume, Function callback);

    void PlayMultiAudio(const ClipPtr& selectedClip, float fVolume, Function callback = {});
    void PlayMultiAudio(const std::string& FileName, float fVolume, Function callback = {});

    void PlayBGM(const ClipPtr& selectedClip, float fVolume, float fDelay = 0);
    void PlayBGM(const std::string& FileName, float fVolume, float fDelay = 0);

    void StopBGM();
    void StopEffAudio();
    void StopEffMulAudio();
    void StopEffMulAudio(std::string_view fileName);

    /// Forgets the sounds that were loaded by name.
    void AudioClear();
    /// Loads a sound from the content's "Audios" folder; one that is not there is silent.
    static ClipPtr findResourceAudio(const std::string& FileName);

protected:
    void OnCreate() override;

private:
    AudioSource& AddSource(std::string name);
    const ClipPtr& Cached(const std::string& name);

    Ref<AudioSource> bgmAudioSource;
    Ref<AudioSource> effectAudioSource;
    std::map<std::string, ClipPtr> audioClipDictionary;
    std::vector<Ref<AudioSource>> audioSourceList;
    size_t multiCount = 0;  ///< The rotating source that is next.
};

}  // namespace pemby
