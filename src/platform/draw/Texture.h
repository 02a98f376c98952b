// The pixels behind a sprite, kept in their smallest form until they are drawn.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <utility>

#include "platform/draw/Bitmap.h"

namespace pemby {

class Texture {
public:
    /// `decode` gives the pixels whenever they are needed. `decoded` spares its first call.
    Texture(std::function<Bitmap()> decode, bool opaque, std::optional<Bitmap> decoded = {})
        : decode_(std::move(decode)), held_(std::move(decoded)), opaque_(opaque) {}
    /// An opaque one whose pixels keep changing.
    explicit Texture(Bitmap firstFrame) : held_(std::move(firstFrame)), opaque_(true) {}

    bool Opaque() const { return opaque_; }
    bool Streamed() const { return !decode_; }

    /// Throws when they cannot be decoded.
    Bitmap Pixels() const { return held_ ? *held_ : decode_(); }
    /// The same for the renderer, whose copy then is the only decoded one. Not for a streamed texture.
    Bitmap TakePixels() {
        if (pending_.valid()) return pending_.get();
        return held_ ? *std::exchange(held_, std::nullopt) : decode_();
    }
    /// Decoded anew, whatever is held; not for a streamed texture. On any thread on which `decode` may run.
    Bitmap Decode() const { return decode_(); }
    /// Has another thread get them ready for `TakePixels`. Only for a `decode` that may run there.
    void StartDecoding() {
        if (!held_ && !pending_.valid()) pending_ = std::async(std::launch::async, decode_);
    }

    /// Shows the next frame of a streamed texture, and hands back the last so that its memory can be used again.
    /// The size may change; the sprite keeps its own. Main thread only.
    Bitmap SwapFrame(Bitmap frame) {
        ++frameNumber_;
        return std::exchange(held_.value(), std::move(frame));
    }
    const Bitmap& Frame() const { return held_.value(); }
    std::int64_t FrameNumber() const { return frameNumber_; }

private:
    std::function<Bitmap()> decode_;
    std::optional<Bitmap> held_;
    std::future<Bitmap> pending_;
    bool opaque_;
    std::int64_t frameNumber_ = 0;
};

}  // namespace pemby
