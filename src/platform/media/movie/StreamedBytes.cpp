/*
 * Fetches a file over the web in blocks of one size on a thread of its own, while readers wait for
 * the block they need. `Await` enters that block in `awaited_`; `Run` lets `NextToFetch` choose,
 * downloads without the lock, and has `Keep` check and store the answer. Awaited blocks go first,
 * then those that follow the latest read. Once `error_` is set no more is fetched, but blocks
 * already kept can still be read.
 */
#include "platform/media/movie/StreamedBytes.h"

#include <cstring>

#include "platform/net/WebRequest.h"

namespace pemby {
namespace {

/// About a second of a lesson movie: a seek waits for little, and a distant server still keeps up.
constexpr std::uint64_t kBlockSize = 256 << 10;
constexpr std::uint64_t kBlocksAhead = 64;
constexpr size_t kBlocksKept = 2 * kBlocksAhead;
/// Rides out a hiccup of the Wi-Fi in the middle of a movie.
constexpr int kMaxFailures = 4;
constexpr std::chrono::milliseconds kRestAfterFailure(500);

}  // namespace

// `fetcher_` is the last member, so its thread starts when the others exist, and is stopped and
// joined before they are destroyed.
StreamedBytes::StreamedBytes(std::string url)
    : url_(std::move(url)), fetcher_([this](const std::stop_token& stop) { Run(stop); }) {}

std::uint64_t StreamedBytes::Size() {
    Guard guard(lock_);
    if (size_ == 0) Await(0, guard);
    return size_;
}

// Gives at most the rest of one block, so a short count is no sign of the end: offset 300000
// starts 37856 bytes into block 1. `Size` takes the lock itself and must be called before the
// guard.
size_t StreamedBytes::Read(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (offset >= Size()) return 0;
    Guard guard(lock_);
    latestRead_ = offset / kBlockSize;
    const std::string_view rest = std::string_view(Await(offset / kBlockSize, guard)).substr(offset % kBlockSize);
    const size_t count = std::min(rest.size(), into.size());
    std::memcpy(into.data(), rest.data(), count);
    return count;
}

BufferedSpan StreamedBytes::Buffered() const {
    const Guard guard(lock_);
    if (size_ == 0) return {};
    Index first = latestRead_;
    while (first > 0 && blocks_.contains(first - 1)) --first;
    const auto share = [this](Index block) { return std::min(float(block * kBlockSize) / float(size_), 1.0f); };
    return {share(first), share(FirstMissingFrom(latestRead_))};
}

bool StreamedBytes::IsFetching() const {
    const Guard guard(lock_);
    return error_.empty() && NextToFetch();
}

const std::string& StreamedBytes::Await(Index block, Guard& guard) {
    const auto wish = awaited_.insert(block);
    changed_.notify_all();
    changed_.wait(guard, [&] { return blocks_.contains(block) || !error_.empty(); });
    // Erased by iterator, as another reader may await the same block. Until here the entry also
    // kept `DropFarthest` from removing the block.
    awaited_.erase(wish);
    if (!blocks_.contains(block)) throw MovieError(VideoError::LoadFailed, error_);
    return blocks_.at(block);
}

StreamedBytes::Index StreamedBytes::FirstMissingFrom(Index block) const {
    while (blocks_.contains(block)) ++block;
    return block;
}

std::optional<StreamedBytes::Index> StreamedBytes::NextToFetch() const {
    for (const Index block : awaited_) {
        if (!blocks_.contains(block)) return block;
    }
    const Index next = FirstMissingFrom(latestRead_);
    // After a failure only awaited blocks are tried, until one succeeds. While `size_` is 0
    // nothing is read ahead either.
    if (failures_ > 0 || next * kBlockSize >= size_ || next > latestRead_ + kBlocksAhead) return std::nullopt;
    return next;
}

void StreamedBytes::Run(const std::stop_token& stop) {
    Guard guard(lock_);
    while (error_.empty() && changed_.wait(guard, stop, [this] { return NextToFetch().has_value(); }) &&
           !stop.stop_requested()) {
        const Index block = *NextToFetch();
        guard.unlock();
        const WebResponse answer = Download(block, stop);
        guard.lock();
        const std::string problem = Keep(block, answer);
        failures_ = problem.empty() ? 0 : failures_ + 1;
        // A first answer that fails ends it at once; later on it takes four failures in a row.
        if (size_ == 0 || failures_ == kMaxFailures) error_ = problem;
        changed_.notify_all();
        if (failures_ > 0) changed_.wait_for(guard, stop, kRestAfterFailure, [] { return false; });
    }
    if (error_.empty()) error_ = "the movie was closed";
    changed_.notify_all();
}

WebResponse StreamedBytes::Download(Index block, const std::stop_token& stop) const {
    const WebRequest request({.url = url_, .range = ByteRange{block * kBlockSize, kBlockSize}});
    const std::stop_callback onStop(stop, [&request] { request.Abort(); });
    return request.Response();
}

std::string StreamedBytes::Keep(Index block, const WebResponse& answer) {
    if (!answer.Ok()) return answer.error;
    if (size_ != 0 && answer.totalSize != size_) return "the file has changed on the server";
    const std::uint64_t first = block * kBlockSize;
    // A server that knows no ranges answers the first request with the whole file.
    const bool whole = first == 0 && answer.body.size() == answer.totalSize;
    // In a file of 600 KiB, blocks 0 and 1 must bring 256 KiB each and block 2 the remaining 88.
    if (first >= answer.totalSize || (!whole && answer.body.size() != std::min(kBlockSize, answer.totalSize - first))) {
        return "the server sent a part of another length";
    }
    size_ = answer.totalSize;
    for (size_t at = 0; at < answer.body.size(); at += kBlockSize)
        blocks_[block++] = answer.body.substr(at, kBlockSize);
    if (blocks_.size() > kBlocksKept) DropFarthest();
    return {};
}

void StreamedBytes::DropFarthest() {
    const Index first = blocks_.begin()->first;
    const Index last = blocks_.rbegin()->first;
    // Compares the distances without subtracting unsigned numbers: with blocks 10 to 164 and the
    // latest read at 100, 174 < 200, so block 10 goes.
    const Index farthest = first + last < 2 * latestRead_ ? first : last;
    if (!awaited_.contains(farthest)) blocks_.erase(farthest);
}

}  // namespace pemby
