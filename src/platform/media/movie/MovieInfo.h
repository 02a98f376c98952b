// What is known of a movie, and how reading one can fail.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pemby {

struct MovieInfo {
    int width = 0;
    int height = 0;
    double duration = 0;  ///< Seconds.
    double frameRate = 0;
    std::int64_t frameCount = 0;
};

/// A stretch of a movie that is at hand, in shares of the whole.
struct BufferedSpan {
    float start = 0;
    float end = 0;

    bool operator==(const BufferedSpan&) const = default;
};

enum class VideoError {
    None,
    LoadFailed,   ///< Its bytes cannot be had.
    DecodeFailed  ///< They are no movie that can be played.
};

struct MovieError : std::runtime_error {
    MovieError(VideoError kind, const std::string& reason) : std::runtime_error(reason), code(kind) {}

    VideoError code;
};

}  // namespace pemby
