// A movie's sound on its way to the speaker, and the pace that it sets.
#pragma once

#include "platform/media/AudioStream.h"
#include "platform/media/movie/DecodeAhead.h"
#include "platform/media/movie/Decoders.h"

namespace pemby {

/// Main thread only. Times are seconds of the movie.
class MovieSound {
public:
    explicit MovieSound(MovieBytes& bytes);

    void Seek(double time);
    /// Plays for a frame, and gives the time nearest to `wanted` that is in step with what is being heard.
    double Play(double wanted, float volume);
    void Hold() { stream_.SetPlaying(false); }

    bool IsStarved() const { return stream_.QueuedSeconds() == 0 && decoded_.IsBehind(); }
    std::optional<MovieError> Failure() const { return decoded_.Failure(); }

private:
    void TopUp();
    void Queue(std::span<const std::int16_t> samples);

    DecodeAhead<SoundDecoder> decoded_;
    AudioStream stream_;
    double queuedUntil_ = 0;
};

}  // namespace pemby
