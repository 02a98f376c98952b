/*
 * Reads one track of an MP4 through callbacks on `MovieBytes` and decodes it with FFmpeg. Building
 * the state opens the container and picks the stream, but the decoder is opened only by the first
 * `Seek`, so `Next` gives null before that. `Next` asks the decoder for a frame and, whenever it
 * wants input, has `Feed` read another packet. An exception from the bytes is kept inside the
 * callback and thrown by `Reader::Check` once FFmpeg has returned. Nothing here takes a lock, so
 * calls on one track must not overlap.
 */
#include "platform/media/movie/MovieTrack.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <mutex>
#include <thread>

#include "platform/draw/Bitmap.h"
#include "platform/media/movie/Owned.h"

namespace pemby {
namespace {

constexpr int kReadSize = 32 << 10;
/// Room for the largest picture. FFmpeg would otherwise set aside whatever the tables of a damaged file claim.
constexpr size_t kLargestAllocation = size_t{80} << 20;
/// More would delay the first frame after a seek, and gain nothing at the size of a tablet's screen.
constexpr unsigned kMaxDecoderThreads = 4;
/// Seconds. A picture this far before the goal of a seek is needed only if others build on it.
constexpr double kSkipMargin = 0.25;
/// Seconds. Pictures that stop this much sooner than the header says are damaged.
constexpr double kMissingEnd = 1;

// The context does not free its buffer, and FFmpeg may have put another in place of the first, so
// the one it holds now is freed before it.
void FreeInput(AVIOContext** input) {
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

[[noreturn]] void ThrowDamaged(const std::string& reason) {
    throw MovieError(VideoError::DecodeFailed, reason);
}

/// The file as FFmpeg reads it. An exception must not pass through FFmpeg, so it is kept until that has returned.
class Reader {
public:
    // FFmpeg keeps `this` for its callbacks, so a reader must stay where it was built.
    explicit Reader(MovieBytes& bytes) : bytes_(bytes), size_(std::int64_t(bytes.Size())) {
        auto* buffer = static_cast<std::uint8_t*>(Allocated(av_malloc(kReadSize)));
        input_.reset(Allocated(avio_alloc_context(buffer, kReadSize, 0, this, Read, nullptr, Seek)));
    }

    AVIOContext* input() const { return input_.get(); }
    std::int64_t size() const { return size_; }

    /// Throws when the bytes could not be had, or else when `result` is an error of FFmpeg's.
    void Check(int result = 0) const {
        // The kept failure comes first, as FFmpeg may have turned it into an error of its own or
        // an end of file. It is not cleared, so later checks throw it again.
        if (failure_) std::rethrow_exception(failure_);
        if (result >= 0) return;
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        ThrowDamaged(av_make_error_string(text.data(), text.size(), result));
    }

private:
    static int Read(void* opaque, std::uint8_t* into, int size) {
        auto& self = *static_cast<Reader*>(opaque);
        try {
            const int count = int(self.bytes_.Read(std::uint64_t(self.position_), {into, size_t(size)}));
            self.position_ += count;
            return count > 0 ? count : AVERROR_EOF;
        } catch (...) {
            self.failure_ = std::current_exception();
            return AVERROR(EIO);
        }
    }

    // Only notes the position for the next `Read`, so even an offset past the end succeeds here.
    // `AVSEEK_SIZE` asks for the length and moves nothing.
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<Reader*>(opaque);
        if (whence == AVSEEK_SIZE) return self.size_;
        if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        return self.position_ = offset;
    }

    MovieBytes& bytes_;
    const std::int64_t size_;
    std::int64_t position_ = 0;
    std::exception_ptr failure_;
    Owned<AVIOContext, FreeInput> input_;
};

}  // namespace

// Members are destroyed from the last to the first: `format` is declared after `reader` because it
// must be closed before its input is freed.
struct MovieTrack::State {
    State(MovieBytes& bytes, TrackKind trackKind) : kind(trackKind), reader(bytes) {
        OpenFile();
        ChooseStream();
    }

    double Seconds(std::int64_t timestamp) const { return double(timestamp) * av_q2d(stream->time_base); }

    void OpenFile() {
        AVFormatContext* opened = Allocated(avformat_alloc_context());
        opened->pb = reader.input();
        opened->protocol_whitelist = av_strdup("none");
        opened->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        const int result = avformat_open_input(&opened, "", av_find_input_format("mp4"), nullptr);
        // On failure FFmpeg has freed the context and set `opened` to null, so the pointer is
        // taken over in either case, before the check can throw.
        format.reset(opened);
        reader.Check(result);
    }

    // The first stream of the wanted codec wins, and the others are discarded so that reading
    // passes over their packets. A movie without sound leaves `stream` null; `Seek` then opens no
    // decoder, and `Next` gives null.
    void ChooseStream() {
        const AVCodecID wanted = kind == TrackKind::Pictures ? AV_CODEC_ID_H264 : AV_CODEC_ID_AAC;
        for (AVStream* candidate : std::span(format->streams, format->nb_streams)) {
            if (!stream && candidate->codecpar->codec_id == wanted) stream = candidate;
            if (candidate != stream) candidate->discard = AVDISCARD_ALL;
        }
        if (!stream && kind == TrackKind::Pictures) ThrowDamaged("it has no H.264 pictures");
        if (!stream) return;
        const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
        // The last sample must end within the file: with 1000 bytes and a last sample of 100,
        // position 900 passes and 901 throws. An empty index has no last entry and throws as well.
        if (!last || last->pos > reader.size() - last->size) ThrowDamaged("the file is cut short");
    }

    void OpenDecoder() {
        const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        codec.reset(Allocated(avcodec_alloc_context3(decoder)));
        reader.Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        codec->pkt_timebase = stream->time_base;
        codec->max_pixels = std::int64_t(Bitmap::kMaxSide) * Bitmap::kMaxSide;
        // `hardware_concurrency` gives 0 where it does not know, hence the lower bound: 0 becomes
        // 1 thread, and 16 become 4.
        codec->thread_count = int(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecoderThreads));
        reader.Check(avcodec_open2(codec.get(), decoder, nullptr));
    }

    /// Gives the decoder one more packet, or tells it that there are none. A damaged one only costs its frame.
    void Feed() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(format.get(), packet.get());
        reader.Check(result == AVERROR_EOF ? 0 : result);
        if (result == AVERROR_EOF) {
            // A null packet makes the decoder give out the frames it still holds, and after them
            // `AVERROR_EOF`.
            avcodec_send_packet(codec.get(), nullptr);
        } else if (packet->stream_index == stream->index) {
            // For a goal of 10 s, pictures before 9.75 s that no other refers to are not decoded.
            codec->skip_frame = Seconds(packet->pts) < goal - kSkipMargin ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
            avcodec_send_packet(codec.get(), packet.get());
        }
    }

    const TrackKind kind;
    Reader reader;
    Owned<AVFormatContext, avformat_close_input> format;
    AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;  ///< Opened by the first seek.
    const Owned<AVPacket, av_packet_free> packet{Allocated(av_packet_alloc())};
    const Owned<AVFrame, av_frame_free> frame{Allocated(av_frame_alloc())};
    double goal = 0;     ///< Of the latest seek.
    double reached = 0;  ///< The time of the latest frame.
};

MovieTrack::MovieTrack(MovieBytes& bytes, TrackKind kind) {
    static std::once_flag configured;
    std::call_once(configured, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(kLargestAllocation);
    });
    state_ = std::make_unique<State>(bytes, kind);
}

MovieTrack::~MovieTrack() = default;

MovieInfo MovieTrack::Info() const {
    const AVStream& stream = *state_->stream;
    MovieInfo info{.width = stream.codecpar->width,
                   .height = stream.codecpar->height,
                   .duration = state_->Seconds(stream.duration),
                   .frameCount = avformat_index_get_entries_count(&stream)};
    const auto [shorter, longer] = std::minmax(info.width, info.height);
    if (shorter <= 0 || longer > Bitmap::kMaxSide || !(info.duration > 0)) ThrowDamaged("its header is damaged");
    // Worked out before the sound can lengthen the duration: 300 pictures in 10 s are 30 a second,
    // even if the sound lasts 10.2 s.
    info.frameRate = double(info.frameCount) / info.duration;
    for (const AVStream* other : std::span(state_->format->streams, state_->format->nb_streams)) {
        if (other->codecpar->codec_id != AV_CODEC_ID_AAC) continue;
        info.duration = std::max(info.duration, double(other->duration) * av_q2d(other->time_base));
    }
    return info;
}

void MovieTrack::Seek(double seconds) {
    State& state = *state_;
    if (!state.stream) return;
    // Flushing drops the frames of the old place and also ends the drained state, so a track that
    // has run out can be read again.
    state.codec ? avcodec_flush_buffers(state.codec.get()) : state.OpenDecoder();
    state.goal = seconds;
    state.reached = 0;
    const auto timestamp = std::int64_t(seconds / av_q2d(state.stream->time_base));
    // This lands on a key frame at or before the goal, so `Next` may first give frames that are
    // earlier than `seconds`.
    state.reader.Check(av_seek_frame(state.format.get(), state.stream->index, timestamp, AVSEEK_FLAG_BACKWARD));
}

const AVFrame* MovieTrack::Next(const std::stop_token& stop) {
    State& state = *state_;
    while (state.codec && !stop.stop_requested()) {
        const int result = avcodec_receive_frame(state.codec.get(), state.frame.get());
        if (result == 0) {
            state.reached = TimeOf(*state.frame);
            return state.frame.get();
        }
        if (result == AVERROR_EOF) {
            // At 25 frames a second, a movie of 10 s has its last frame at 9.96 s, and pictures
            // that end before 8.96 s count as damaged.
            const double lastFrame = state.Seconds(state.stream->duration) - 1 / av_q2d(state.stream->avg_frame_rate);
            if (state.kind == TrackKind::Pictures && state.reached < lastFrame - kMissingEnd) {
                ThrowDamaged("its pictures are damaged");
            }
            break;
        }
        if (result == AVERROR(EAGAIN)) state.Feed();
    }
    return nullptr;
}

double MovieTrack::TimeOf(const AVFrame& frame) const {
    return frame.best_effort_timestamp == AV_NOPTS_VALUE ? state_->reached
                                                         : state_->Seconds(frame.best_effort_timestamp);
}

}  // namespace pemby
