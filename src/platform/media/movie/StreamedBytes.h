// A movie on a server, fetched block by block ahead of its readers.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/media/movie/MovieBytes.h"

namespace pemby {

struct WebResponse;

/// A block that cannot be fetched is a failure only once somebody needs it.
class StreamedBytes final : public MovieBytes {
public:
    explicit StreamedBytes(std::string url);

    std::uint64_t Size() override;
    size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) override;
    void Abort() override { fetcher_.request_stop(); }
    BufferedSpan Buffered() const override;
    bool IsFetching() const override;

private:
    using Index = std::uint64_t;
    using Guard = std::unique_lock<std::mutex>;

    void Run(const std::stop_token& stop);
    WebResponse Download(Index block, const std::stop_token& stop) const;

    // These need `lock_`.

    const std::string& Await(Index block, Guard& guard);
    std::optional<Index> NextToFetch() const;
    Index FirstMissingFrom(Index block) const;
    /// Why the answer is of no use; empty when it was kept.
    std::string Keep(Index block, const WebResponse& answer);
    void DropFarthest();

    const std::string url_;
    mutable std::mutex lock_;
    std::condition_variable_any changed_;
    std::map<Index, std::string> blocks_;
    std::multiset<Index> awaited_;
    Index latestRead_ = 0;
    std::uint64_t size_ = 0;  ///< 0 until the first answer.
    int failures_ = 0;        ///< In a row.
    std::string error_;       ///< Set for good when fetching has ended.
    std::jthread fetcher_;
};

}  // namespace pemby
