/*
 * Turns decoded FFmpeg frames into RGBA bitmaps and 16-bit stereo samples. In both decoders Seek
 * sends the track to a place and notes in `from_` where the output may begin; Next then draws
 * frames until one reaches that far. Pictures before it are skipped unconverted, while sound is
 * converted first and then cut to the sample.
 */
#include "platform/media/movie/Decoders.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/media/AudioData.h"
#include "platform/media/movie/Owned.h"

namespace pemby {
namespace {

/// The quick colour conversion works on this many pixels at a time, also past the end of a row.
constexpr int kVectorWidth = 16;
/// Seconds. An AAC frame overlaps the one before it, so decoding starts a little early.
constexpr double kSoundRunUp = 0.1;
/// Seconds; keeps the time of a frame, computed in two ways, from meaning the frame before.
constexpr double kRounding = 1e-4;

}  // namespace

PictureDecoder::~PictureDecoder() {
    sws_freeContext(converter_);
}

void PictureDecoder::Seek(double seconds) {
    // A goal past the end means the last frame: with 100 frames at 25 a second, 3.96.
    const double goal = std::min(seconds, double(info_.frameCount - 1) / info_.frameRate);
    // At 25 frames a second a goal of 1.05 gives 1.0101, so the picture at 1.00 is passed over and
    // the one at 1.04 is shown.
    from_ = goal - 1 / info_.frameRate + kRounding;
    track_.Seek(goal + kRounding);
}

std::optional<MoviePicture> PictureDecoder::Next(const std::stop_token& stop) {
    while (const AVFrame* frame = track_.Next(stop)) {
        const double time = track_.TimeOf(*frame);
        if (time >= from_) return MoviePicture{time, Convert(*frame)};
    }
    return std::nullopt;
}

Bitmap PictureDecoder::Convert(const AVFrame& frame) {
    // The bitmap's rows have no padding, so the quick way is kept for widths that it fills
    // exactly, such as 1920; 1366 takes the slower one.
    const int flags = SWS_BILINEAR | (frame.width % kVectorWidth == 0 ? 0 : SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT);
    converter_ = sws_getCachedContext(converter_, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                      frame.height, AV_PIX_FMT_RGBA, flags, nullptr, nullptr, nullptr);
    if (!converter_) throw MovieError(VideoError::DecodeFailed, "its colours cannot be converted");
    constexpr int kUnchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(converter_, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, kUnchanged,
                             kUnchanged);

    Bitmap bitmap = Bitmap::Transparent(frame.width, frame.height);
    const std::array<std::uint8_t*, 4> planes{bitmap.pixels.data()};
    const std::array<int, 4> strides{frame.width * 4};
    sws_scale(converter_, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    return bitmap;
}

SoundDecoder::~SoundDecoder() {
    swr_free(&converter_);
}

void SoundDecoder::Seek(double seconds) {
    from_ = seconds;
    // A new converter holds no samples left over from the old place.
    swr_free(&converter_);
    track_.Seek(std::max(seconds - kSoundRunUp, 0.0));
}

std::optional<MovieSamples> SoundDecoder::Next(const std::stop_token& stop) {
    while (const AVFrame* frame = track_.Next(stop)) {
        const double time = track_.TimeOf(*frame);
        std::vector<std::int16_t> samples = Convert(*frame);
        // Rounded to whole frames and then doubled, so left and right stay in step: a frame that
        // begins 0.01 seconds early loses 441 pairs, or 882 values.
        const double early = std::round(std::max(from_ - time, 0.0) * kSampleRate) * kAudioChannels;
        // Also passes over a frame whose conversion gave nothing.
        if (early >= double(samples.size())) continue;
        samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(early));
        return MovieSamples{std::max(time, from_), std::move(samples)};
    }
    return std::nullopt;
}

std::vector<std::int16_t> SoundDecoder::Convert(const AVFrame& frame) {
    const Owned<AVFrame, av_frame_free> mixed(Allocated(av_frame_alloc()));
    if (!converter_) converter_ = Allocated(swr_alloc());
    mixed->format = AV_SAMPLE_FMT_S16;
    mixed->sample_rate = kSampleRate;
    av_channel_layout_default(&mixed->ch_layout, kAudioChannels);
    if (swr_convert_frame(converter_, mixed.get(), &frame) < 0) {
        swr_close(converter_);  // The format has changed on the way; the next frame sets it anew.
        return {};
    }
    // Packed samples have both channels in the first plane, and `nb_samples` counts them per
    // channel.
    const auto* first = reinterpret_cast<const std::int16_t*>(mixed->data[0]);
    return {first, first + std::ptrdiff_t(mixed->nb_samples) * kAudioChannels};
}

}  // namespace pemby
