// One request as the network thread sees it. For the web client's use.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/net/WebClient.h"

namespace pemby {

/// A download that is cut takes several attempts, and a request that finds its kept connection closed before any
/// answer takes one more, on a new connection; everything else takes one.
class Transfer {
public:
    Transfer(WebRequestDef def, WebSettings settings);
    ~Transfer();

    // For any thread.

    bool IsDone() const;
    float Progress() const { return progress_; }
    const WebResponse& Wait() const;

    std::atomic<bool> aborted = false;

    // For the network thread.

    /// The library's handle to run, or null when the transfer has failed already.
    void* BeginAttempt();
    /// Whether the server has been silent for too long.
    bool Stalled() const;
    /// Takes the library's result. True when the transfer is done, false when it wants another attempt.
    bool EndAttempt(int result);

private:
    struct Attempt;

    void Finish(std::string error);

    const WebRequestDef def_;
    const WebSettings settings_;
    std::unique_ptr<Attempt> attempt_;
    int attempts_ = 0;
    bool freshConnection_ = false;  ///< Once a kept connection turned out closed, the one attempt more takes a new one.
    std::uint64_t received_ = 0;    ///< Bytes of the answer that are kept, over all attempts.
    std::atomic<float> progress_ = 0;

    mutable std::mutex handOver_;
    mutable std::condition_variable finished_;
    bool done_ = false;     ///< Under `handOver_`.
    WebResponse response_;  ///< The network thread's until `done_`, and constant from then on.
};

}  // namespace pemby
