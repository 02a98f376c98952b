/*
 * Makes clips out of sound files and plays them as voices of the shared `Mixer`. A source keeps an
 * entry for each voice it starts, with a volume scale of its own; `Update` drops the ended ones
 * and passes the current volume on to the rest. Voices are cut by setting their `stopped` flag.
 */
#include "platform/media/Audio.h"

#include "platform/media/AudioData.h"
#include "platform/media/Mixer.h"
#include "platform/scene/GameObject.h"

namespace pemby {
namespace {

constexpr float kSilenceLength = 0.1f;

ClipPtr ClipOf(std::string bytes, std::string origin, std::string name) {
    auto data = std::make_shared<AudioData>(std::move(bytes), std::move(origin));
    const float length = data->length();
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length, std::move(data)});
}

}  // namespace

ClipPtr Clips::Get(std::string_view name) {
    return name.empty() ? nullptr : Mixer::Current().BuiltIn(name);
}

ClipPtr Clips::Load(const Path& file, std::string name) {
    return ClipOf(Files::Read(file), file, std::move(name));
}

ClipPtr Clips::Decode(std::string bytes, std::string name) {
    // A copy, because `name` itself is moved into the clip.
    std::string origin = name;
    return ClipOf(std::move(bytes), std::move(origin), std::move(name));
}

ClipPtr Clips::Silence(std::string name) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), kSilenceLength, nullptr});
}

void Clips::ConvertToWav(const Path& from, const Path& to) {
    // Reading and decoding finish before `Replace` is called, so a sound that fails to decode
    // leaves `to` untouched.
    Files::Replace(to, AudioData(Files::Read(from), from).ToWav());
}

struct AudioSource::Voices {
    struct Entry {
        VoicePtr voice;
        float scale = 1;
        bool oneShot = false;
    };

    std::vector<Entry> entries;
};

AudioSource::AudioSource() : voices_(std::make_unique<Voices>()) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(float delay) {
    // One-shots play on. The others are cut even when nothing new starts, for want of a clip or an
    // active object.
    for (const auto& entry : voices_->entries) entry.voice->stopped |= !entry.oneShot;
    if (!clip || !Object().ActiveInHierarchy()) return;
    voices_->entries.push_back({Mixer::Current().Play({.clip = clip, .volume = Loudness(), .loop = loop}, delay)});
}

void AudioSource::PlayOneShot(const ClipPtr& sound, float volumeScale) {
    if (!sound || !Object().ActiveInHierarchy()) return;
    const VoicePtr voice = Mixer::Current().Play({.clip = sound, .volume = Loudness() * volumeScale});
    voices_->entries.push_back({.voice = voice, .scale = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
    for (const auto& entry : std::exchange(voices_->entries, {})) entry.voice->stopped = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_->entries, [](const auto& entry) { return entry.voice->IsPlaying(); });
}

void AudioSource::Update() {
    std::erase_if(voices_->entries, [](const auto& entry) { return !entry.voice->IsPlaying(); });
    // Changes of volume or mute reach sounds that are already playing: at volume 0.5, a one-shot
    // scaled by 0.4 gets 0.2.
    for (const auto& entry : voices_->entries) entry.voice->volume = Loudness() * entry.scale;
}

void AudioSource::OnDisable() {
    Stop();
}

void Sound::Play(const ClipPtr& clip, float volume) {
    // The voice is not kept, so stopping a source does not touch it.
    if (clip) Mixer::Current().Play({.clip = clip, .volume = volume});
}

}  // namespace pemby
