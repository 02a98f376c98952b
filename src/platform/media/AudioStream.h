// Sound that arrives piece by piece, such as a movie's, and the clock that its pictures keep to.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace pemby {

/// One is heard at a time: the last one made. It is made, stepped and destroyed on the main thread, while the speaker
/// is open; the rest may be called from any thread. It begins paused.
class AudioStream {
public:
    AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// Queues samples in the app's format (see `kSampleRate`).
    void Push(std::span<const std::int16_t> samples);
    /// Drops what is queued; the next sample to be pushed belongs at `position` seconds.
    void Restart(double position);
    void SetPlaying(bool playing);
    void SetVolume(float volume);

    /// Seconds up to which it has played. It stands still while paused and while nothing is queued.
    double Position() const;
    double QueuedSeconds() const;

    /// Once a frame. When no sound card takes the samples, this uses up a frame's worth.
    void Step();

private:
    void MixInto(std::span<std::int16_t> output, float master);

    static inline AudioStream* heard_ = nullptr;

    mutable std::mutex lock_;
    std::deque<std::int16_t> queue_;
    double position_ = 0;
    float volume_ = 1;
    bool playing_ = false;
};

}  // namespace pemby
