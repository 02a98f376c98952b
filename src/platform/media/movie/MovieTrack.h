// One track of an MP4 file, read and decoded by FFmpeg.
#pragma once

#include <memory>
#include <stop_token>

#include "platform/media/movie/MovieBytes.h"

struct AVFrame;

namespace pemby {

enum class TrackKind { Pictures, Sound };

/// Each track reads the file by itself, so that neither waits for the other however they are interleaved. FFmpeg sees
/// only the bytes that it is given, and can open no file or address. Everything here throws a `MovieError`.
class MovieTrack {
public:
    MovieTrack(MovieBytes& bytes, TrackKind kind);
    ~MovieTrack();

    /// Of the pictures' track.
    MovieInfo Info() const;

    /// Goes to somewhere at or before `seconds` from which it can decode.
    void Seek(double seconds);
    /// The next frame, which lasts until the next call. Null at the end, on `stop`, and in a movie without sound.
    const AVFrame* Next(const std::stop_token& stop);
    /// Seconds from the start of the movie.
    double TimeOf(const AVFrame& frame) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pemby
