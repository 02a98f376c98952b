/*
 * Runs a movie from the component's `Update`, which looks for a failure and otherwise does one
 * step: prepare, follow a seek or play on. Each step gives at most one event, which `Update`
 * raises. Calls such as `Seek` and `Play` mostly set `time_` and flags for the next update to act
 * on. A set `picture_` means prepared, and a null `playback_` means that nothing is open or that
 * it has failed.
 */
#include "platform/media/movie/VideoPlayer.h"

#include "platform/core/Log.h"
#include "platform/media/MovieSettings.h"
#include "platform/media/movie/Playback.h"

namespace pemby {
namespace {

/// Seconds; keeps a movie of a whole number of steps from taking one more.
constexpr double kRounding = 1e-6;

std::string Locate(const std::string& path, FileLocation location) {
    if (location == FileLocation::AbsolutePathOrURL) return path;
    return (location == FileLocation::RelativeToInstallation ? Folders::Installation() : Folders::Persistent()) / path;
}

void Show(const Sprite& picture, std::optional<Bitmap> frame) {
    if (frame) picture.texture->SwapFrame(std::move(*frame));
}

}  // namespace

std::string_view NameOf(VideoEvent event) {
    constexpr std::array kNames{"FirstFrameReady", "SeekCompleted", "LoopPointReached", "FinishedPlaying", "Error"};
    return kNames.at(size_t(event));
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const std::string& path, bool autoPlay, FileLocation location) {
    Close();
    source_ = Locate(path, location);
    playback_ = std::make_unique<Playback>(source_, MovieSettings::Current().decoding == MovieDecoding::Continuous);
    playing_ = autoPlay;
}

void VideoPlayer::Close() {
    playback_.reset();
    source_.clear();
    info_ = {};
    picture_ = nullptr;
    time_ = 0;
    buffered_ = {};
    playing_ = failed_ = finished_ = seekWanted_ = seeking_ = buffering_ = false;
}

void VideoPlayer::Play() {
    if (finished_) Rewind();
    playing_ = bool(playback_);
}

void VideoPlayer::Pause() {
    playing_ = false;
    if (playback_) playback_->Hold();
}

void VideoPlayer::Stop() {
    Pause();
    Rewind();
}

// Ignored until prepared, because the duration that bounds it is not known before. NaN is refused
// since `clamp` would let it through.
void VideoPlayer::Seek(double milliseconds) {
    if (!playback_ || !IsPrepared() || std::isnan(milliseconds)) return;
    time_ = std::clamp(milliseconds / 1000, 0.0, info_.duration);
    finished_ = false;
    seekWanted_ = announceSeek_ = true;
}

void VideoPlayer::SeekToFrame(std::int64_t frame) {
    if (IsPrepared()) Seek(double(frame) / info_.frameRate * 1000);
}

std::vector<TimeRange> VideoPlayer::BufferedRanges() const {
    if (buffered_.end <= buffered_.start) return {};
    return {{buffered_.start * DurationMs(), buffered_.end * DurationMs()}};
}

bool VideoPlayer::IsWaiting() const {
    return playback_ && (!IsPrepared() || seekWanted_ || seeking_ || (playing_ && playback_->IsStarved(time_)));
}

void VideoPlayer::DecodeCurrentFrame() {
    if (playback_ && picture_) Show(*picture_, playback_->PictureAt(time_));
}

void VideoPlayer::Update() {
    if (!playback_) return;
    // Asked before `Failure`, because under `MovieDecoding::OnRequest` the first call waits for
    // the opening, and a failure in it then shows in this same update.
    const bool isOpen = playback_->Info().has_value();
    if (const std::optional<MovieError> failure = playback_->Failure()) {
        Log::Error("The movie {} cannot be played: {}", source_, failure->what());
        playback_.reset();
        failed_ = true;
        playing_ = buffering_ = false;
        // Raised last, when the state is settled, as a handler may well call `Open` or `Close` on
        // this player.
        events.Raise(*this, VideoEvent::Error, failure->code);
    } else if (isOpen) {
        FollowBuffer();
        if (const std::optional<VideoEvent> event = Advance()) events.Raise(*this, *event, VideoError::None);
    }
}

std::optional<VideoEvent> VideoPlayer::Advance() {
    if (!IsPrepared()) return Prepare();
    if (seekWanted_ || seeking_) return FollowSeek();
    return playing_ ? PlayOn() : std::nullopt;
}

std::optional<VideoEvent> VideoPlayer::Prepare() {
    // Decoding may have failed since `Update` looked; the next update then reports it.
    if (!playback_->Arrived() || playback_->Failure()) return std::nullopt;
    info_ = playback_->Info().value();
    picture_ = Sprites::Stream(info_.width, info_.height, Path(source_).filename());
    Show(*picture_, playback_->TakePicture(0));
    return VideoEvent::FirstFrameReady;
}

std::optional<VideoEvent> VideoPlayer::FollowSeek() {
    // A seek runs to its end before the next begins, or a finger on the move would never be shown a picture.
    if (seeking_) {
        if (!playback_->Arrived()) return std::nullopt;
        Show(*picture_, playback_->TakePicture(0));
    }
    // Takes over the newest wish, if there is one. With a seek to 1 s under way and wishes for 2 s
    // and 3 s made meanwhile, the playback goes straight to 3 s, and `SeekCompleted` comes once,
    // after that.
    seeking_ = std::exchange(seekWanted_, false);
    if (seeking_) playback_->Seek(time_);
    return !seeking_ && announceSeek_ ? std::optional(VideoEvent::SeekCompleted) : std::nullopt;
}

std::optional<VideoEvent> VideoPlayer::PlayOn() {
    // A starved playback returns the time it was given, so the movie rests here until more is
    // decoded.
    time_ = std::min(playback_->Advance(time_, Loudness()), info_.duration);
    Show(*picture_, playback_->TakePicture(time_));
    // Two seconds are 120 steps of 1/60, whose sum may fall a hair short of 2; without the margin
    // a 121st step would follow.
    if (time_ < info_.duration - kRounding) return std::nullopt;
    if (loop) {
        Rewind();
        // Must come after `Rewind`, whose `Seek` sets it to true.
        announceSeek_ = false;
        return VideoEvent::LoopPointReached;
    }
    Pause();
    time_ = info_.duration;
    // Makes the next `Play` start over; a `Seek` clears it.
    finished_ = true;
    return VideoEvent::FinishedPlaying;
}

void VideoPlayer::FollowBuffer() {
    // The frame that brings the last bytes still counts, so that whoever shows the progress gets to show all of it.
    const BufferedSpan before = std::exchange(buffered_, playback_->Bytes().Buffered());
    buffering_ = playback_->Bytes().IsFetching() || buffered_ != before || !IsPrepared();
}

float VideoPlayer::Loudness() const {
    const float routed = !audioOutput ? 1 : audioOutput->mute ? 0 : audioOutput->volume;
    return std::clamp(volume * routed, 0.0f, 1.0f);
}

}  // namespace pemby
