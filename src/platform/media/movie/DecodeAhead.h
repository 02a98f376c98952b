// A thread that keeps a few decoded pieces of one track ready.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/media/movie/MovieBytes.h"

namespace pemby {

/// Opens the track at once, and decodes from the first `Seek` on. Abort the bytes before destroying it.
template <class Decoder>
class DecodeAhead {
public:
    using Item = typename Decoder::Item;

    DecodeAhead(MovieBytes& bytes, size_t capacity)
        : capacity_(capacity), thread_([this, &bytes](const std::stop_token& stop) { Run(bytes, stop); }) {}

    /// Drops what is ready and goes on from there.
    void Seek(double seconds) {
        const Guard guard(lock_);
        goal_ = seconds;
        ready_.clear();
        resting_ = false;
        changed_.notify_all();
    }

    /// The next piece, if it is ready and begins no later than `seconds`.
    std::optional<Item> TakeDue(double seconds) {
        const Guard guard(lock_);
        if (ready_.empty() || ready_.front().time > seconds) return std::nullopt;
        Item item = std::move(ready_.front());
        ready_.pop_front();
        changed_.notify_all();
        return item;
    }

    bool HasReady() const {
        const Guard guard(lock_);
        return !ready_.empty();
    }

    /// Known once the track is open.
    std::optional<MovieInfo> Info() const {
        const Guard guard(lock_);
        return info_;
    }

    /// Whether it owes a piece, or its opening.
    bool IsBehind() const {
        const Guard guard(lock_);
        return Behind();
    }

    void CatchUp(std::chrono::milliseconds patience) const {
        Guard guard(lock_);
        changed_.wait_for(guard, patience, [this] { return !Behind(); });
    }

    /// Whether all of the track has been taken.
    bool Ended() const {
        const Guard guard(lock_);
        return ready_.empty() && resting_;
    }

    /// What stopped it, once all that came before has been taken.
    std::optional<MovieError> Failure() const {
        const Guard guard(lock_);
        return ready_.empty() ? failure_ : std::nullopt;
    }

private:
    using Guard = std::unique_lock<std::mutex>;

    bool Behind() const { return !failure_ && (!info_ || (ready_.empty() && !resting_)); }

    void Run(MovieBytes& bytes, const std::stop_token& stop) {
        try {
            Decoder decoder(bytes);
            Decode(decoder, stop);
        } catch (const MovieError& error) {
            Fail(error);
        } catch (const std::exception& error) {
            Fail({VideoError::DecodeFailed, error.what()});
        }
    }

    void Decode(Decoder& decoder, const std::stop_token& stop) {
        Guard guard(lock_);
        info_.emplace();
        if constexpr (requires { decoder.Info(); }) info_ = decoder.Info();
        changed_.notify_all();
        while (changed_.wait(guard, stop, [this] { return !resting_ && ready_.size() < capacity_; }) &&
               !stop.stop_requested()) {
            const std::optional<double> goal = std::exchange(goal_, std::nullopt);
            guard.unlock();
            if (goal) decoder.Seek(*goal);
            std::optional<Item> item = decoder.Next(stop);
            guard.lock();
            if (goal_) continue;  // Overtaken by a seek.
            resting_ = !item;
            if (item) ready_.push_back(std::move(*item));
            changed_.notify_all();
        }
    }

    void Fail(const MovieError& error) {
        const Guard guard(lock_);
        failure_ = error;
        changed_.notify_all();
    }

    const size_t capacity_;
    mutable std::mutex lock_;
    mutable std::condition_variable_any changed_;
    std::optional<MovieInfo> info_;
    std::optional<double> goal_;
    std::deque<Item> ready_;
    bool resting_ = true;  ///< Before the first seek, and at the end of the track.
    std::optional<MovieError> failure_;
    std::jthread thread_;
};

}  // namespace pemby
