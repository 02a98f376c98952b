/*
 * Checks a sound's bytes, measures its length without decoding it, and produces the samples only
 * when asked. The constructor tells the format by the first bytes, mends a WAV's size field and
 * refuses what it cannot measure. `Samples` decodes through SDL_mixer and keeps the result, and
 * `ToWav` writes those samples behind a new header.
 */
#include "platform/media/AudioData.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cstring>

#include "platform/media/Speaker.h"

namespace pemby {
namespace {

using Bytes = std::string_view;

// A few kilobytes whose header claims otherwise would decode to gigabytes, or keep a game waiting for hours.
constexpr double kLongestSound = 600;  ///< Seconds.
constexpr std::uint64_t kLowestRate = 4000;
constexpr std::uint64_t kHighestRate = 384000;

/// Bytes past the end count as zero, which no header accepts.
std::uint64_t LittleEndian(Bytes bytes, size_t at, size_t size) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < size && at + i < bytes.size(); ++i) {
        // By way of `uint8_t`, as a negative `char` would spread its sign over the higher bytes.
        // The bytes 44 AC give 0xAC44, which is 44100.
        value |= std::uint64_t(std::uint8_t(bytes[at + i])) << (8 * i);
    }
    return value;
}

void AppendLittleEndian(std::string& bytes, size_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
}

constexpr size_t kChunkName = 4;
constexpr size_t kChunkHeader = 8;

/// Where the body of a WAV file's first chunk of that name begins.
std::optional<size_t> WavChunk(Bytes bytes, Bytes name) {
    constexpr size_t kFirstChunk = 12;
    for (size_t at = kFirstChunk; at + kChunkHeader <= bytes.size();) {
        if (bytes.substr(at, kChunkName) == name) return at + kChunkHeader;
        const size_t size = LittleEndian(bytes, at + kChunkName, 4);
        // Chunks are padded to an even length: a body of 5 bytes puts the next chunk 14 bytes
        // further on.
        at += kChunkHeader + size + size % 2;
    }
    return std::nullopt;
}

/// A recorder that could not go back to its header leaves a size that is too large, and the decoder would set that much
/// memory aside.
void MendWavSize(std::string& bytes) {
    const auto data = WavChunk(bytes, "data");
    if (!data) return;
    std::string size;
    // The size field is the 4 bytes before the body. If it claims 4000 bytes and only 1000 follow,
    // it becomes 1000; a smaller size stays as it is.
    AppendLittleEndian(size, std::min<size_t>(LittleEndian(bytes, *data - 4, 4), bytes.size() - *data), 4);
    bytes.replace(*data - 4, 4, size);
}

std::optional<double> WavLength(Bytes bytes) {
    constexpr size_t kRateField = 4;
    constexpr size_t kByteRateField = 8;
    const auto format = WavChunk(bytes, "fmt ");
    const auto data = WavChunk(bytes, "data");
    if (!format || !data || *data < *format) return std::nullopt;
    const std::uint64_t rate = LittleEndian(bytes, *format + kRateField, 4);
    const std::uint64_t byteRate = LittleEndian(bytes, *format + kByteRateField, 4);
    if (rate < kLowestRate || rate > kHighestRate || byteRate == 0) return std::nullopt;
    // Counts on `MendWavSize` having run. 176400 bytes at 88200 a second make 2 seconds.
    return double(LittleEndian(bytes, *data - 4, 4)) / double(byteRate);
}

// Walks the file page by page and divides the highest position by the sample rate. The walk ends
// at the first place that does not start with the page mark.
std::optional<double> OggLength(Bytes bytes) {
    constexpr size_t kPositionField = 6;
    constexpr size_t kSegmentCountField = 26;
    constexpr size_t kRateField = 12;
    std::uint64_t rate = 0;
    std::int64_t frames = 0;
    for (size_t page = 0; bytes.substr(page, 4) == "OggS";) {
        const size_t segments = LittleEndian(bytes, page + kSegmentCountField, 1);
        const size_t body = page + kSegmentCountField + 1 + segments;
        size_t end = body;
        // The table before the body holds one length per segment, and their sum is the size of the
        // body.
        for (size_t i = body - segments; i < body; ++i) end += LittleEndian(bytes, i, 1);
        // Refuses a page that is cut off, and keeps `page` within the range that `substr` accepts.
        if (end > bytes.size()) return std::nullopt;
        if (page == 0 && bytes.substr(body).starts_with("\1vorbis")) rate = LittleEndian(bytes, body + kRateField, 4);
        // A page on which no packet ends has position -1, which the maximum ignores.
        frames = std::max(frames, std::int64_t(LittleEndian(bytes, page + kPositionField, 8)));
        page = end;
    }
    if (rate == 0 || frames == 0) return std::nullopt;
    return double(frames) / double(rate);
}

struct Mp3Frame {
    size_t size;
    double seconds;
};

/// The layer III frame whose header is at `at`.
std::optional<Mp3Frame> Mp3FrameAt(Bytes bytes, size_t at) {
    // The sixteenth entry is not listed and so is zero, like the first; the test of `kilobits`
    // below refuses both.
    constexpr std::array<size_t, 16> kKilobitsMpeg1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<size_t, 16> kKilobitsMpeg2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<size_t, 4> kRatesMpeg1{44100, 48000, 32000};
    constexpr std::array<size_t, 4> kRateDivisors{4, 0, 2, 1};  // By version: 2.5, none, 2 and 1.

    const std::uint64_t kind = LittleEndian(bytes, at + 1, 1);
    const std::uint64_t speed = LittleEndian(bytes, at + 2, 1);
    const size_t divisor = kRateDivisors[(kind >> 3) & 3];
    // Asks for eleven set sync bits and the layer bits 01, which mean layer III. The lowest bit,
    // for the checksum, may be either.
    if (LittleEndian(bytes, at, 1) != 0xFF || (kind & 0xE6) != 0xE2 || divisor == 0) return std::nullopt;
    const size_t kilobits = (divisor == 1 ? kKilobitsMpeg1 : kKilobitsMpeg2)[speed >> 4];
    const size_t rate = kRatesMpeg1[(speed >> 2) & 3] / divisor;
    if (kilobits == 0 || rate == 0) return std::nullopt;
    const size_t frames = divisor == 1 ? 1152 : 576;
    const size_t padding = (speed >> 1) & 1;
    // For MPEG-1 at 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418
    // with padding, and about 0.026 seconds.
    return Mp3Frame{frames / 8 * kilobits * 1000 / rate + padding, double(frames) / double(rate)};
}

Bytes WithoutId3Tag(Bytes bytes) {
    constexpr size_t kSizeField = 6;
    constexpr size_t kHeader = 10;
    if (!bytes.starts_with("ID3")) return bytes;
    size_t size = 0;
    // Each size byte carries 7 bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
    for (size_t i = kSizeField; i < kHeader; ++i) size = size << 7 | (LittleEndian(bytes, i, 1) & 0x7F);
    return bytes.substr(std::min(bytes.size(), kHeader + size));
}

std::optional<double> Mp3Length(Bytes file) {
    const Bytes bytes = WithoutId3Tag(file);
    double seconds = 0;
    size_t inFrames = 0;
    for (size_t at = 0; at < bytes.size();) {
        const auto frame = Mp3FrameAt(bytes, at);
        if (frame && at + frame->size <= bytes.size()) {
            seconds += frame->seconds;
            inFrames += frame->size;
        }
        // Where no header fits, the search moves on by one byte until it finds a frame again.
        at += frame ? frame->size : 1;
    }
    // The format has no signature, and any large file holds a few bytes that look like a header.
    if (inFrames * 2 <= bytes.size()) return std::nullopt;
    return seconds;
}

// Whatever has neither signature is taken for MP3, and `Mp3Length` decides whether it is one.
AudioFormat FormatOf(Bytes bytes) {
    if (bytes.starts_with("RIFF")) return AudioFormat::Wav;
    return bytes.starts_with("OggS") ? AudioFormat::Ogg : AudioFormat::Mp3;
}

std::optional<double> LengthOf(Bytes bytes, AudioFormat format) {
    if (format == AudioFormat::Wav) return WavLength(bytes);
    return format == AudioFormat::Ogg ? OggLength(bytes) : Mp3Length(bytes);
}

}  // namespace

AudioData::AudioData(std::string bytes, std::string origin, SoundSource source)
    : bytes_(std::move(bytes)), origin_(std::move(origin)), format_(FormatOf(bytes_)) {
    if (format_ == AudioFormat::Wav) MendWavSize(bytes_);
    const auto length = LengthOf(bytes_, format_);
    if (!length || *length > kLongestSound || (format_ == AudioFormat::Ogg && source == SoundSource::Outside)) {
        throw std::runtime_error(fmt::format("{} is damaged, too long, or no WAV or MP3 sound", origin_));
    }
    length_ = float(*length);
}

std::span<std::int16_t> AudioData::Samples() {
    // A sound of length zero gives an empty span and is never decoded.
    if (!samples_.empty() || length_ == 0) return samples_;

    // The library decodes only while it has an output, into that output's format.
    std::optional<Speaker> standIn;
    if (!Speaker::Open()) standIn.emplace(Speaker::Kind::Silent);
    // `SDL_TRUE` has the library close the stream, which reads `bytes_` in place.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), SDL_TRUE), Mix_FreeChunk);
    if (!chunk || chunk->alen == 0) {
        throw std::runtime_error(fmt::format("cannot decode {}: {}", origin_, Mix_GetError()));
    }
    samples_.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples_.data(), chunk->abuf, samples_.size() * sizeof(std::int16_t));
    return samples_;
}

std::string AudioData::ToWav() {
    constexpr size_t kPcm = 1;
    constexpr size_t kFrameSize = kAudioChannels * sizeof(std::int16_t);
    constexpr size_t kFormatSize = 16;
    // What follows the size field, apart from the samples: 4 bytes of "WAVE", 8 + 16 for the
    // format chunk and 8 for the data chunk's header.
    constexpr size_t kHeadersAfterSize = 36;
    const auto samples = Samples();

    std::string wav = "RIFF";
    AppendLittleEndian(wav, kHeadersAfterSize + samples.size_bytes(), 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, kFormatSize, 4);
    AppendLittleEndian(wav, kPcm, 2);
    AppendLittleEndian(wav, kAudioChannels, 2);
    AppendLittleEndian(wav, kSampleRate, 4);
    AppendLittleEndian(wav, kSampleRate * kFrameSize, 4);
    AppendLittleEndian(wav, kFrameSize, 2);
    AppendLittleEndian(wav, 8 * sizeof(std::int16_t), 2);
    wav += "data";
    AppendLittleEndian(wav, samples.size_bytes(), 4);
    for (const std::int16_t sample : samples) AppendLittleEndian(wav, std::uint16_t(sample), 2);
    return wav;
}

}  // namespace pemby
