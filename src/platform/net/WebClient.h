// The network thread behind every `WebRequest`, and its settings.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>

#include "platform/core/Service.h"
#include "platform/net/WebRequest.h"

namespace pemby {

struct WebSettings {
    Path caFile;  ///< A PEM file of roots to trust besides the system's.
    /// How long a server may be silent. An answer that is kept in memory must be whole within three times as long.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
    /// For runs that nobody watches: asking whether a request is done waits until it is. Every request then takes one
    /// frame, so that the speed of the machine does not change the run.
    bool lockStep = false;
};

/// Starts its thread with the first request, and aborts what is under way when it ends.
class WebClient : public Service<WebClient> {
public:
    explicit WebClient(WebSettings settings);
    ~WebClient();

private:
    friend class WebRequest;
    class Worker;

    std::shared_ptr<Transfer> Send(WebRequestDef def);
    void Abort(Transfer& transfer);

    const WebSettings settings_;
    std::once_flag started_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace pemby
