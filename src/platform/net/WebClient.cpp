/*
 * Drives all transfers with one libcurl multi handle on one thread. Requests arrive in a locked
 * list, and the thread moves them into a map of its own. Each round runs the library, collects
 * what has ended and sleeps until there is network activity, a wake-up or the end of its rest. A
 * transfer that wants another attempt goes back to the list. Other threads work through the list,
 * the abort flags and the wake-up.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <csignal>
#include <map>
#include <thread>
#include <vector>

#include "platform/net/Transfer.h"

namespace pemby {

/// Runs all transfers on one thread, where they share connections.
class WebClient::Worker {
public:
    Worker() : multi_(curl_multi_init()), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    ~Worker() {
        // The stop is requested before the wake-up, or the thread could go back to sleep for up to
        // a minute. The multi handle is freed after the join because the thread uses it until
        // then.
        thread_.request_stop();
        Wake();
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock guard(lock_);
        waiting_.push_back(std::move(transfer));
        Wake();
    }

    // A wake-up while no poll is running makes the next poll return at once, so none is lost.
    void Wake() { curl_multi_wakeup(multi_); }

private:
    /// Milliseconds between looks for silent servers, and of a rest with nothing to do.
    static constexpr int kBusyRest = 100;
    static constexpr int kIdleRest = 60'000;

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartWaiting();
            int running = 0;
            curl_multi_perform(multi_, &running);
            CollectEnded();
            curl_multi_poll(multi_, nullptr, 0, active_.empty() ? kIdleRest : kBusyRest, nullptr);
        }
        // Those still waiting are taken in as well, so that everyone blocked in `Wait` is
        // released. An aborted attempt never asks for another, so the loop below ends.
        StartWaiting();
        while (!active_.empty()) End(active_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void StartWaiting() {
        std::unique_lock guard(lock_);
        const auto waiting = std::exchange(waiting_, {});
        guard.unlock();
        for (const auto& transfer : waiting) {
            CURL* handle = transfer->BeginAttempt();
            if (!handle) continue;
            active_[handle] = transfer;
            curl_multi_add_handle(multi_, handle);
        }
    }

    void CollectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            End(message->easy_handle, message->data.result);
        }
        for (auto next = active_.begin(); next != active_.end();) {
            // The iterator moves on first, because `End` erases the entry.
            const auto& [handle, transfer] = *next++;
            if (transfer->aborted) {
                End(handle, CURLE_ABORTED_BY_CALLBACK);
            } else if (transfer->Stalled()) {
                End(handle, CURLE_OPERATION_TIMEDOUT);
            }
        }
    }

    void End(CURL* handle, CURLcode result) {
        // This reference keeps the transfer alive until `EndAttempt` returns, even if its last
        // user lets go meanwhile. The handle leaves the multi handle first, since ending the
        // attempt may destroy it.
        const std::shared_ptr<Transfer> transfer = std::move(active_.extract(handle).mapped());
        curl_multi_remove_handle(multi_, handle);
        if (!transfer->EndAttempt(result)) Add(transfer);
    }

    CURLM* const multi_;
    std::mutex lock_;
    std::vector<std::shared_ptr<Transfer>> waiting_;     ///< Under `lock_`.
    std::map<CURL*, std::shared_ptr<Transfer>> active_;  ///< The thread's own.
    // Declared last, so that all members above exist before the thread starts to use them.
    std::jthread thread_;
};

WebClient::WebClient(WebSettings settings) : settings_(std::move(settings)) {}

WebClient::~WebClient() = default;

std::shared_ptr<Transfer> WebClient::Send(WebRequestDef def) {
    std::call_once(started_, [this] {
        // Writing to a connection that the server has closed must be an error, not the end of the process.
        std::signal(SIGPIPE, SIG_IGN);
        // Comes before the worker, which already calls the library; being static, it runs once per
        // process.
        [[maybe_unused]] static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>();
    });
    auto transfer = std::make_shared<Transfer>(std::move(def), settings_);
    worker_->Add(transfer);
    return transfer;
}

void WebClient::Abort(Transfer& transfer) {
    transfer.aborted = true;
    worker_->Wake();
}

}  // namespace pemby
