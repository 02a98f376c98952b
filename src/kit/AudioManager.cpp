/*
 * Plays the app's music and effects through child objects that each carry one source. Calls by
 * name turn the name into a clip and hand it to the overload for clips, which checks for null and
 * starts the source. Effects keep their clips in a dictionary until AudioClear, whereas music is
 * looked up anew each time. The sources for music and single effects exist from OnCreate on, and
 * the rotating ones are added as they are first needed.
 */
#include "kit/AudioManager.h"

#include "kit/ContentFolder.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby {
namespace {

constexpr size_t kRotatingSources = 3;
/// Seconds from the end of a clip to its callback.
constexpr float kCallbackGap = 0.5f;

// Needs a clip that is not null, since it reads the length. A clip of 2 seconds has its callback
// after 2.5. The call is timed from here and does not watch the source, so stopping the sound
// early does not cancel it.
void PlayOnce(AudioSource& source, const ClipPtr& clip, float volume, Function callback) {
    if (callback) Utils::Invoke(std::move(callback), clip->length + kCallbackGap);
    source.clip = clip;
    source.volume = volume;
    source.Play();
}

}  // namespace

void AudioManager::OnCreate() {
    // A second component gets neither source; the null checks in the methods below make its single
    // effects and its music do nothing.
    if (Instance) return;
    Instance = this;
    effectAudioSource = AddSource("SoundEffectObject");
    bgmAudioSource = AddSource("SoundBGMObject");
}

AudioSource& AudioManager::AddSource(std::string name) {
    return Object().AddChild(std::move(name)).Add<AudioSource>();
}

// The key is the name alone, not the folder, so a clip stays the same when the content folder
// changes, until AudioClear. The silence that stands in for a missing file is kept in the same
// way. The reference points into the map and ends with AudioClear.
const ClipPtr& AudioManager::Cached(const std::string& name) {
    ClipPtr& clip = audioClipDictionary[name];
    if (!clip) clip = findResourceAudio(name);
    return clip;
}

void AudioManager::PlayEffAudio(const ClipPtr& selectedClip, float fVolume, Function callback) {
    if (selectedClip && effectAudioSource) PlayOnce(*effectAudioSource, selectedClip, fVolume, std::move(callback));
}

void AudioManager::PlayEffAudio(const std::string& FileName, float fVolume) {
    PlayEffAudio(Cached(FileName), fVolume);
}

void AudioManager::PlayEffAudio(const std::string& FileName, float fVolume, Function callback) {
    // Comes before the lookup, so a refused call loads no file, and its callback is dropped, not
    // postponed.
    if (!effectAudioSource || effectAudioSource->IsPlaying()) return;
    PlayEffAudio(Cached(FileName), fVolume, std::move(callback));
}

void AudioManager::PlayMultiAudio(const ClipPtr& selectedClip, float fVolume, Function callback) {
    // Adds at most one source per call. The first three calls make sources 0, 1 and 2, and
    // multiCount never runs ahead of them; the fourth sound goes back to source 0 and cuts off
    // whatever still plays there.
    if (audioSourceList.size() < kRotatingSources) audioSourceList.emplace_back(AddSource("SoundEffObj"));
    if (!selectedClip || !audioSourceList[multiCount]) return;
    PlayOnce(*audioSourceList[multiCount], selectedClip, fVolume, std::move(callback));
    // Moves on only after a sound has started, so a null clip does not use up a turn.
    multiCount = (multiCount + 1) % kRotatingSources;
}

void AudioManager::PlayMultiAudio(const std::string& FileName, float fVolume, Function callback) {
    PlayMultiAudio(Cached(FileName), fVolume, std::move(callback));
}

void AudioManager::PlayBGM(const ClipPtr& selectedClip, float fVolume, float fDelay) {
    if (!selectedClip || !bgmAudioSource) return;
    bgmAudioSource->clip = selectedClip;
    bgmAudioSource->volume = fVolume;
    bgmAudioSource->loop = true;
    bgmAudioSource->Play(fDelay);
}

void AudioManager::PlayBGM(const std::string& FileName, float fVolume, float fDelay) {
    PlayBGM(findResourceAudio(FileName), fVolume, fDelay);
}

void AudioManager::StopBGM() {
    if (!bgmAudioSource) return;
    bgmAudioSource->Stop();
    bgmAudioSource->clip = nullptr;
}

void AudioManager::StopEffAudio() {
    if (effectAudioSource) effectAudioSource->Stop();
}

void AudioManager::StopEffMulAudio() {
    for (const Ref<AudioSource>& source : audioSourceList) {
        if (source) source->Stop();
    }
}

void AudioManager::StopEffMulAudio(std::string_view fileName) {
    for (const Ref<AudioSource>& source : audioSourceList) {
        if (source && source->clip && source->clip->name == fileName) source->Stop();
    }
}

void AudioManager::AudioClear() {
    audioClipDictionary.clear();
}

ClipPtr AudioManager::findResourceAudio(const std::string& FileName) {
    const ContentFolder folder = ContentFolder::OfNamedSounds();
    Log::Info("audio [{}]", FileName);
    const char* source = folder.HasWav(FileName) ? "WAV" : "MP3";  // Asked before an MP3 is converted.
    const Path file = folder.SoundFile(FileName);
    // The silent fallback has another stem, so only a sound that was found is logged as loaded. A
    // name with a folder in it, such as "a/b", has the stem "b" and is not logged either.
    if (file.stem() == FileName) Log::Info("{} audio Load : {}", source, file.string());
    return ContentFolder::LoadSound(file, FileName);
}

}  // namespace pemby
