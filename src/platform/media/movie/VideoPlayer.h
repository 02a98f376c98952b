// Plays H.264/AAC movies in MP4 files, from the disk or streamed over HTTPS, into a sprite and the speaker.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/draw/Sprite.h"
#include "platform/media/Audio.h"
#include "platform/media/movie/MovieInfo.h"

namespace pemby {

enum class VideoEvent {
    FirstFrameReady,  ///< From now on it is prepared.
    SeekCompleted,
    LoopPointReached,  ///< At every pass through the end of a looping movie.
    FinishedPlaying,   ///< At the end of one that does not loop.
    Error              ///< It has been logged. The movie rests where it was until another is opened.
};

std::string_view NameOf(VideoEvent event);

enum class FileLocation { AbsolutePathOrURL, RelativeToInstallation, RelativeToPersistent };

struct TimeRange {
    double startMs = 0;
    double endMs = 0;
};

class Playback;

/// Its events come from its own `Update`, never from inside a call to it. With a sound card the sound keeps the
/// movie's time; without one the frames of the game clock do, paused ones too. Switching it off pauses it.
///
///     auto& player = object.Add<VideoPlayer>();
///     player.Open(Folders::Installation() / "movies/intro.mp4");
///     co_await Until([&player] { return player.IsPrepared() || player.HasFailed(); });
///     image->sprite = player.Picture();
///     player.Play();
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Event<VideoPlayer&, VideoEvent, VideoError> events;
    bool loop = false;
    float volume = 1;
    /// When set, the movie's sound also follows this source's `volume` and `mute`.
    Ref<AudioSource> audioOutput;

    /// Closes the open movie and starts to prepare another: a path, a "file://" one or an "https://" address.
    void Open(const std::string& path, bool autoPlay = false, FileLocation location = FileLocation::AbsolutePathOrURL);
    /// Never waits for the network.
    void Close();
    const std::string& Source() const { return source_; }

    /// Also while it is being prepared. At the end of the movie it starts again.
    void Play();
    void Pause();
    /// Pauses at the start.
    void Stop();
    void Rewind() { Seek(0); }
    /// To that very frame. A playing movie plays on from there, and a paused one stays paused.
    void Seek(double milliseconds);
    void SeekToFrame(std::int64_t frame);

    bool IsPrepared() const { return bool(picture_); }
    bool HasFailed() const { return failed_; }
    /// Also while it waits for a seek or the network.
    bool IsPlaying() const { return playing_; }

    /// The sprite that always shows the current frame. Null until prepared.
    SpritePtr Picture() const { return picture_; }
    /// These are 0 until prepared.
    double DurationMs() const { return info_.duration * 1000; }
    double CurrentTimeMs() const { return time_ * 1000; }
    std::int64_t FrameCount() const { return info_.frameCount; }
    double FrameRate() const { return info_.frameRate; }

    /// Whether more of a stream is arriving.
    bool IsBuffering() const { return buffering_; }
    /// How far the movie could play on without the network, from 0 to 1.
    float BufferingProgress() const { return buffered_.end; }
    /// The stretch at hand around the current time, if there is one.
    std::vector<TimeRange> BufferedRanges() const;
    /// Whether it is held up: by its opening, a seek or a slow network.
    bool IsWaiting() const;

    /// For a screenshot under `MovieDecoding::OnRequest`: waits until `Picture` shows the current time.
    void DecodeCurrentFrame();

protected:
    void Update() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Close(); }

private:
    /// One frame's work; tells what came of it.
    std::optional<VideoEvent> Advance();
    std::optional<VideoEvent> Prepare();
    std::optional<VideoEvent> FollowSeek();
    std::optional<VideoEvent> PlayOn();
    void FollowBuffer();
    float Loudness() const;

    std::string source_;
    std::unique_ptr<Playback> playback_;
    MovieInfo info_;
    SpritePtr picture_;
    double time_ = 0;  ///< Seconds.
    bool playing_ = false;
    bool failed_ = false;
    bool finished_ = false;
    bool seekWanted_ = false;    ///< `time_` has been moved, and the playback has yet to be told.
    bool seeking_ = false;       ///< The playback is on its way to an earlier wish.
    bool announceSeek_ = false;  ///< False for the jump back of a loop.
    bool buffering_ = false;
    BufferedSpan buffered_;
};

}  // namespace pemby
