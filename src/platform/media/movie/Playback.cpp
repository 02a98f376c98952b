#include "platform/media/movie/Playback.h"

#include <limits>

namespace pemby {
namespace {

constexpr size_t kPicturesAhead = 6;
constexpr double kStep = 1.0 / 60;
/// Seconds that the sound may run on without pictures before it waits for them.
constexpr double kMaxPictureLag = 0.2;
/// How long an unwatched run holds its frame for a movie, so that the speed of the machine does not change the run.
constexpr std::chrono::seconds kUnwatchedPatience(5);
constexpr double kWhenever = std::numeric_limits<double>::infinity();

}  // namespace

Playback::Playback(const std::string& source, bool continuous)
    : continuous_(continuous), bytes_(MovieBytes::Open(source)), pictures_(*bytes_, continuous ? kPicturesAhead : 1) {
    if (continuous) sound_.emplace(*bytes_);
    Seek(0);
}

Playback::~Playback() {
    bytes_->Abort();
}

std::optional<MovieInfo> Playback::Info() {
    if (!continuous_ && !std::exchange(waitedForOpening_, true)) pictures_.CatchUp(kUnwatchedPatience);
    return pictures_.Info();
}

std::optional<MovieError> Playback::Failure() const {
    const std::optional<MovieError> failure = pictures_.Failure();
    return failure || !sound_ ? failure : sound_->Failure();
}

void Playback::Seek(double time) {
    if (!continuous_) return;
    Hold();
    shownAt_.reset();
    pictures_.Seek(time);
    sound_->Seek(time);
}

bool Playback::Arrived() const {
    return !continuous_ || (!pictures_.IsBehind() && !sound_->IsStarved());
}

std::optional<Bitmap> Playback::TakePicture(double time) {
    if (!continuous_) return std::nullopt;
    std::optional<Bitmap> latest;
    // A frame of the app is on show for a step, so the picture that fits it best is the one of half a step later.
    while (auto picture = pictures_.TakeDue(shownAt_ ? time + kStep / 2 : kWhenever)) {
        shownAt_ = picture->time;
        latest = std::move(picture->bitmap);
    }
    return latest;
}

std::optional<Bitmap> Playback::PictureAt(double time) {
    if (continuous_) return std::nullopt;
    pictures_.Seek(time);
    pictures_.CatchUp(kUnwatchedPatience);
    std::optional<MoviePicture> picture = pictures_.TakeDue(kWhenever);
    return picture ? std::optional(std::move(picture->bitmap)) : std::nullopt;
}

double Playback::Advance(double time, float volume) {
    if (IsStarved(time)) {
        Hold();
        return time;
    }
    return sound_ ? std::max(time, sound_->Play(time + kStep, volume)) : time + kStep;
}

void Playback::Hold() {
    if (sound_) sound_->Hold();
}

bool Playback::IsStarved(double time) const {
    if (!continuous_) return false;
    return (pictures_.IsBehind() && time > shownAt_.value_or(0) + kMaxPictureLag) || sound_->IsStarved();
}

}  // namespace pemby
