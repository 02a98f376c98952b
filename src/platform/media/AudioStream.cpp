/*
 * Queues samples and drives a clock by how many have been taken out again. Push fills the queue
 * and MixInto empties it: the speaker's feed calls it for the stream in `heard_`, while Step calls
 * it with a throwaway buffer for a stream that has no speaker or has been replaced. One lock
 * guards the queue, position, volume and playing flag, as the feed runs on another thread.
 */
#include "platform/media/AudioStream.h"

#include "platform/core/Time.h"
#include "platform/media/AudioData.h"
#include "platform/media/Speaker.h"

namespace pemby {
namespace {

constexpr double kSamplesASecond = kSampleRate * kAudioChannels;
// Rounded before it is doubled, so that a step holds whole stereo pairs: a step of 1/60 second
// would give 735 frames, or 1470 samples.
constexpr size_t kSamplesAStep = size_t(kSampleRate * double(Time::kStep) + 0.5) * kAudioChannels;

}  // namespace

AudioStream::AudioStream() {
    Speaker* speaker = Speaker::Open();
    if (!speaker) return;
    heard_ = this;
    speaker->SetFeed([this](std::span<std::int16_t> output, float master) { MixInto(output, master); });
}

AudioStream::~AudioStream() {
    if (heard_ != this) return;
    heard_ = nullptr;
    if (Speaker* speaker = Speaker::Open()) speaker->SetFeed(nullptr);
}

void AudioStream::Push(std::span<const std::int16_t> samples) {
    const std::scoped_lock guard(lock_);
    queue_.insert(queue_.end(), samples.begin(), samples.end());
}

void AudioStream::Restart(double position) {
    const std::scoped_lock guard(lock_);
    queue_.clear();
    position_ = position;
}

void AudioStream::SetPlaying(bool playing) {
    const std::scoped_lock guard(lock_);
    playing_ = playing;
}

void AudioStream::SetVolume(float volume) {
    const std::scoped_lock guard(lock_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

double AudioStream::Position() const {
    const std::scoped_lock guard(lock_);
    return position_;
}

double AudioStream::QueuedSeconds() const {
    const std::scoped_lock guard(lock_);
    return double(queue_.size()) / kSamplesASecond;
}

void AudioStream::Step() {
    if (heard_ == this) return;
    std::array<std::int16_t, kSamplesAStep> unheard{};
    MixInto(unheard, 0);
}

void AudioStream::MixInto(std::span<std::int16_t> output, float master) {
    const std::scoped_lock guard(lock_);
    if (!playing_) return;
    const auto filled = output.first(std::min(output.size(), queue_.size()));
    for (std::int16_t& sample : filled) {
        // Added up as int and then clamped, so 30000 and 10000 give 32767 instead of wrapping
        // round.
        sample = std::int16_t(std::clamp(sample + int(float(queue_.front()) * volume_ * master), INT16_MIN, INT16_MAX));
        queue_.pop_front();
    }
    position_ += double(filled.size()) / kSamplesASecond;
}

}  // namespace pemby
