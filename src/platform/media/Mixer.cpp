/*
 * Times voices in frames of the app's clock, and hands each to the speaker when its first frame
 * comes. Play starts a voice at once or puts it in `delayed_`, which Step goes through; both ways
 * lead to Start, which tells the listener even when no speaker is open. Built-in clips are loaded
 * by name when first asked for, and shared from a map.
 */
#include "platform/media/Mixer.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/media/AudioData.h"
#include "platform/media/Speaker.h"

namespace pemby {
namespace {

/// Seconds.
constexpr float kLongestKept = 2;

std::int64_t Frames(float seconds) {
    return std::llround(double(seconds) / Time::kStep);
}

float MasterVolume() {
    const Device& device = Device::Current();
    return float(device.MusicVolume()) / float(device.MaxMusicVolume());
}

ClipPtr LoadBuiltIn(std::string_view name) {
    const std::string lastName = Path(name).filename();
    try {
        const std::string stem = Files::JoinInside(Folders::Installation() / "sounds", name);
        const std::string file = stem + (Files::Exists(stem + ".ogg") ? ".ogg" : ".wav");
        const auto data = std::make_shared<AudioData>(Files::Read(file), file, SoundSource::BuiltIn);
        return std::make_shared<AudioClip>(AudioClip{lastName, data->length(), data});
    } catch (const std::exception& error) {
        Log::Error("The sound \"{}\" stays silent: {}", name, error.what());
        // The silent clip goes into the map like a real one, so a missing file is not looked for
        // at every call.
        return Clips::Silence(lastName);
    }
}

}  // namespace

bool Voice::IsPlaying() const {
    // A clip that rounds to 0 frames still counts as playing for 1.
    return !stopped && (loop || Time::Frame() < firstFrame + std::max<std::int64_t>(1, Frames(clip->length)));
}

VoicePtr Mixer::Play(Voice voice, float delay) {
    voice.firstFrame = Time::Frame() + Frames(std::max(delay, 0.0f));
    auto playing = std::make_shared<Voice>(std::move(voice));
    playing->firstFrame > Time::Frame() ? delayed_.push_back(playing) : Start(playing);
    return playing;
}

ClipPtr Mixer::BuiltIn(std::string_view name) {
    auto found = builtIn_.find(name);
    if (found == builtIn_.end()) {
        // Short effects are kept for the next game, but not the tunes of all the places that have been left.
        std::erase_if(builtIn_, [](const auto& entry) {
            return entry.second.use_count() == 1 && entry.second->length > kLongestKept;
        });
        // The flag is set on a copy, before that copy is shared.
        AudioClip clip = *LoadBuiltIn(name);
        clip.builtIn = true;
        found = builtIn_.emplace(name, std::make_shared<AudioClip>(std::move(clip))).first;
    }
    return found->second;
}

void Mixer::Step() {
    // The list is emptied first, so that voices still waiting, or added by a listener that calls
    // Play, can be pushed back without upsetting the loop.
    for (const VoicePtr& voice : std::exchange(delayed_, {})) {
        if (voice->stopped) continue;
        voice->firstFrame > Time::Frame() ? delayed_.push_back(voice) : Start(voice);
    }
    if (Speaker* speaker = Speaker::Open()) speaker->Update(MasterVolume());
}

void Mixer::Start(const VoicePtr& voice) {
    if (listener_) listener_(*voice);
    if (Speaker* speaker = Speaker::Open()) speaker->Start(voice);
}

}  // namespace pemby
