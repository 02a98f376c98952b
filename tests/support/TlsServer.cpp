/*
 * Runs a TLS listener whose threads look up each request among the test's scripts and play the
 * answer found, whole or broken off in a chosen manner. Scripts, recorded requests and the release
 * flag are shared between the test's thread and the server's, and are guarded by one lock. A
 * request is recorded before its handler runs, so it can be seen even while its answer is held
 * back.
 */
#include "support/TlsServer.h"

#include <atomic>
#include <condition_variable>

#include "platform/core/Strings.h"
#include "server/ContentServer.h"
#include "server/Listener.h"

namespace pemby {
namespace {

using Manner = ScriptedAnswer::Manner;

/// Sets the flag behind `arrived` on reading a record of application data. TLS 1.3 hides a record's type inside it.
void NoticeData(int writing, int, int kind, const void* bytes, size_t, SSL* ssl, void* arrived) {
    // In TLS 1.3 encrypted handshake messages also bear the outer type of application data, so
    // only the inner type tells them apart. Older versions show the true type in the first byte of
    // the header.
    const int kindWithType = SSL_version(ssl) == TLS1_3_VERSION ? SSL3_RT_INNER_CONTENT_TYPE : SSL3_RT_HEADER;
    if (!writing && kind == kindWithType && *static_cast<const unsigned char*>(bytes) == SSL3_RT_APPLICATION_DATA) {
        *static_cast<std::atomic<bool>*>(arrived) = true;
    }
}

}  // namespace

struct TlsServer::State {
    explicit State(const server::Identity& identity)
        : listener(identity, server::kIdleTimeout,
                   [this](const auto& request, auto& response) { Answer(request, response); }) {}

    ScriptedAnswer Consult(const httplib::Request& request) {
        ReceivedRequest received{request.method, request.target, request.body, {}, request.remote_port};
        for (const auto& [name, value] : request.headers) received.headers[ToLower(name)] = value;
        Handler handler;
        {
            // The lock covers only the recording and the lookup. The handler is copied and runs
            // after it is let go, so it may itself call On, Release or Requests without a
            // deadlock.
            const std::scoped_lock guard(lock);
            requests.push_back(received);
            for (const auto& [prefix, script] : scripts) {
                // There is no break, so a later script that fits overwrites an earlier one.
                if (request.target.starts_with(prefix)) handler = script;
            }
        }
        return handler ? handler(received) : ScriptedAnswer{.status = 404};
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const ScriptedAnswer answer = Consult(request);
        if (answer.manner == Manner::Silent) AwaitRelease();
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (answer.status != 200) {
            response.status = answer.status;
            server::IgnoreRange(request);
        }
        if (!server::FitRange(request, response, answer.body.size()) || answer.body.empty()) return;
        // The answer is captured by value because the library calls this after Answer has
        // returned. Of 9 bytes the first write sends 4 and the second 5.
        const auto send = [this, answer](size_t offset, size_t length, httplib::DataSink& sink) {
            const size_t half = length / 2;
            sink.write(answer.body.data() + offset, half);
            if (answer.manner == Manner::Stall) AwaitRelease();
            // For Cut this returns false before the second write, which makes the library give up
            // the connection with the announced length unmet.
            return answer.manner != Manner::Cut && sink.write(answer.body.data() + offset + half, length - half);
        };
        response.set_content_provider(answer.body.size(), "application/octet-stream", send);
    }

    void AwaitRelease() {
        std::unique_lock guard(lock);
        // Nothing sets `released` back to false, so after one release every later Stall or Silent
        // answer runs through without a pause.
        releasing.wait(guard, [this] { return released; });
    }

    std::mutex lock;
    std::condition_variable releasing;
    bool released = false;
    std::vector<std::pair<std::string, Handler>> scripts;
    std::vector<ReceivedRequest> requests;
    std::atomic<bool> dataArrived = false;
    // Declared last, so that it is built after the members its threads use and destroyed before
    // them.
    server::Listener listener;
};

TlsServer::TlsServer(const server::Identity& identity) : state_(std::make_unique<State>(identity)) {
    // Set before the listener starts, so that no connection goes unnoticed. The flag lives in the
    // heap-allocated state, so its address holds for as long as the listener does.
    SSL_CTX_set_msg_callback(state_->listener.ssl_context(), NoticeData);
    SSL_CTX_set_msg_callback_arg(state_->listener.ssl_context(), &state_->dataArrived);
    if (!state_->listener.Start(0)) throw std::runtime_error("no port is free");
}

TlsServer::~TlsServer() {
    Stop();
}

std::string TlsServer::Url(std::string_view path) const {
    return state_->listener.Origin().append(path);
}

void TlsServer::On(std::string prefix, ScriptedAnswer answer) {
    Handle(std::move(prefix), [answer = std::move(answer)](const ReceivedRequest&) { return answer; });
}

void TlsServer::Handle(std::string prefix, Handler handler) {
    const std::scoped_lock guard(state_->lock);
    state_->scripts.emplace_back(std::move(prefix), std::move(handler));
}

void TlsServer::Release() {
    const std::scoped_lock guard(state_->lock);
    state_->released = true;
    state_->releasing.notify_all();
}

void TlsServer::Stop() {
    // Comes first so that no thread of the server is left waiting in AwaitRelease while the
    // listener stops.
    Release();
    state_->listener.Stop();
}

std::vector<ReceivedRequest> TlsServer::Requests() const {
    const std::scoped_lock guard(state_->lock);
    return state_->requests;
}

bool TlsServer::AnyRequestByteArrived() const {
    return state_->dataArrived;
}

}  // namespace pemby
