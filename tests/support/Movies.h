// Tiny movies for tests, whose frames tell their own numbers.
#pragma once

#include <string>

#include "platform/draw/Sprite.h"

namespace pemby {

struct TestMovieDef {
    int seconds = 3;  ///< At most 7.
    bool sound = true;
    bool bulky = false;  ///< About a quarter of a megabyte a second, so that a stream of it comes in parts.
};

constexpr int kTestMovieRate = 10;

/// The bytes of an H.264/AAC movie with a key frame every two seconds.
std::string TestMovie(const TestMovieDef& def = {});
/// Which frame of such a movie the sprite shows.
int FrameNumberOf(const Sprite& picture);

/// What `ffmpeg <arguments> <file>` writes to an MP4 file. Throws when it fails.
std::string EncodeMovie(const std::string& arguments);
/// The same for any format, which the arguments name.
std::string Encode(const std::string& arguments);

}  // namespace pemby
