// Turn a movie's tracks into what the app shows and plays: bitmaps, and samples in the mixer's format.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/media/movie/MovieTrack.h"

struct SwsContext;
struct SwrContext;

namespace pemby {

struct MoviePicture {
    double time = 0;  ///< Seconds.
    Bitmap bitmap;
};

class PictureDecoder {
public:
    using Item = MoviePicture;

    explicit PictureDecoder(MovieBytes& bytes) : track_(bytes, TrackKind::Pictures), info_(track_.Info()) {}
    ~PictureDecoder();

    MovieInfo Info() const { return info_; }
    /// The next picture will be the one that is on show at that time.
    void Seek(double seconds);
    /// Nothing at the end.
    std::optional<MoviePicture> Next(const std::stop_token& stop);

private:
    Bitmap Convert(const AVFrame& frame);

    MovieTrack track_;
    const MovieInfo info_;
    double from_ = 0;  ///< Earlier pictures are passed over.
    SwsContext* converter_ = nullptr;
};

struct MovieSamples {
    double time = 0;  ///< Seconds, of the first.
    std::vector<std::int16_t> samples;
};

class SoundDecoder {
public:
    using Item = MovieSamples;

    explicit SoundDecoder(MovieBytes& bytes) : track_(bytes, TrackKind::Sound) {}
    ~SoundDecoder();

    /// The next samples will begin no sooner than that.
    void Seek(double seconds);
    /// Nothing at the end.
    std::optional<MovieSamples> Next(const std::stop_token& stop);

private:
    std::vector<std::int16_t> Convert(const AVFrame& frame);

    MovieTrack track_;
    double from_ = 0;
    SwrContext* converter_ = nullptr;
};

}  // namespace pemby
