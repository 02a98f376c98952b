// A sound file in memory: measured from its headers, and decoded only when its samples are needed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pemby {

/// All samples in the app are 16-bit stereo, interleaved, at this many frames a second.
constexpr int kSampleRate = 44100;
constexpr int kAudioChannels = 2;

enum class AudioFormat { Wav, Ogg, Mp3 };

/// Only the app's own sounds may be Ogg Vorbis: a made-up header crashes that decoder.
enum class SoundSource { Outside, BuiltIn };

class AudioData {
public:
    /// `origin` names the sound in errors. Throws when the bytes are no WAV or MP3 sound of at most ten minutes.
    AudioData(std::string bytes, std::string origin, SoundSource source = SoundSource::Outside);

    AudioFormat format() const { return format_; }
    /// Seconds.
    float length() const { return length_; }
    const std::string& bytes() const { return bytes_; }

    /// Decodes at the first call, and throws when that fails. The samples last as long as this does.
    std::span<std::int16_t> Samples();
    /// The samples as a PCM WAV file.
    std::string ToWav();

private:
    std::string bytes_;
    std::string origin_;
    AudioFormat format_;
    float length_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace pemby
