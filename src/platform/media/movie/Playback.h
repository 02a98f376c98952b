// An open movie: its bytes, its two tracks, and which picture is due. For the video player's use.
#pragma once

#include "platform/media/movie/MovieSound.h"

namespace pemby {

/// Main thread only. Times are seconds.
class Playback {
public:
    /// One that is not `continuous` decodes only in `PictureAt`, and nothing else ever holds it up once it is open.
    Playback(const std::string& source, bool continuous);
    ~Playback();

    /// Known once it is open.
    std::optional<MovieInfo> Info();
    std::optional<MovieError> Failure() const;
    const MovieBytes& Bytes() const { return *bytes_; }

    void Seek(double time);
    /// Whether both tracks have arrived where the latest seek sent them.
    bool Arrived() const;
    /// The latest picture that is due at `time`, unless it has been taken. Right after a seek, the first is due.
    std::optional<Bitmap> TakePicture(double time);
    /// Waits for it.
    std::optional<Bitmap> PictureAt(double time);

    /// The time a frame after `time`, by the sound's clock where there is one. Lets the sound flow.
    double Advance(double time, float volume);
    /// Stops the sound until the next `Advance`.
    void Hold();
    /// Whether the movie cannot go on from `time` until more has been decoded.
    bool IsStarved(double time) const;

private:
    const bool continuous_;
    const std::unique_ptr<MovieBytes> bytes_;
    DecodeAhead<PictureDecoder> pictures_;
    std::optional<MovieSound> sound_;  ///< Of a continuous one.
    std::optional<double> shownAt_;    ///< The time of the latest picture taken since the latest seek.
    bool waitedForOpening_ = false;
};

}  // namespace pemby
