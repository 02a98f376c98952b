#include "platform/media/movie/MovieSound.h"

#include "platform/media/AudioData.h"

namespace pemby {
namespace {

constexpr size_t kPiecesAhead = 24;
/// Seconds queued for the speaker, so that a slow frame of the app is not heard.
constexpr double kLead = 0.4;
/// Seconds. A hole in the sound that is longer than this is filled with silence.
constexpr double kSmallestGap = 0.03;
/// The sound card takes its samples in gulps, some time before they are heard. While the pictures are between these
/// many seconds behind what it has taken, they keep the even pace of the game clock.
constexpr double kLeastBehind = 0.01;
constexpr double kMostBehind = 0.05;

}  // namespace

MovieSound::MovieSound(MovieBytes& bytes) : decoded_(bytes, kPiecesAhead) {}

void MovieSound::Seek(double time) {
    decoded_.Seek(time);
    stream_.Restart(time);
    queuedUntil_ = time;
}

double MovieSound::Play(double wanted, float volume) {
    TopUp();
    stream_.SetVolume(volume);
    stream_.SetPlaying(true);
    stream_.Step();
    if (stream_.QueuedSeconds() == 0 && decoded_.Ended()) return wanted;
    const double taken = stream_.Position();
    return std::clamp(wanted, taken - kMostBehind, taken - kLeastBehind);
}

void MovieSound::TopUp() {
    constexpr std::array<std::int16_t, size_t(kSmallestGap * kSampleRate) * kAudioChannels> kSilence{};
    while (stream_.QueuedSeconds() < kLead && decoded_.HasReady()) {
        const std::optional<MovieSamples> piece = decoded_.TakeDue(queuedUntil_ + kSmallestGap);
        piece ? Queue(piece->samples) : Queue(kSilence);
    }
}

void MovieSound::Queue(std::span<const std::int16_t> samples) {
    stream_.Push(samples);
    queuedUntil_ += double(samples.size()) / kSampleRate / kAudioChannels;
}

}  // namespace pemby
