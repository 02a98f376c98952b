// A real HTTPS server on loopback whose answers a test scripts, and which remembers what reached it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Certificates.h"

namespace pemby {

struct ReceivedRequest {
    std::string method;
    std::string target;                          ///< The path and the query, as they were sent.
    std::string body;                            ///< As it was sent.
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    int clientPort = 0;                          ///< Equal for the requests of one connection.
};

struct ScriptedAnswer {
    enum class Manner {
        Whole,   ///< With status 200, a range request gets its range.
        Cut,     ///< Announces the whole body, sends half and hangs up.
        Stall,   ///< Announces the whole body, sends half and goes quiet until `Release`.
        Silent,  ///< Says nothing until `Release`.
    };

    std::string body;
    int status = 200;
    Manner manner = Manner::Whole;
    std::map<std::string, std::string> headers;
};

/// Listens on a free port from its construction on. Its operations may be called while requests are under way.
class TlsServer {
public:
    using Handler = std::function<ScriptedAnswer(const ReceivedRequest&)>;

    explicit TlsServer(const server::Identity& identity = TestCertificates::Get().leaf);
    ~TlsServer();

    /// "https://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = {}) const;

    /// Answers the GET and POST requests whose target begins with `prefix`. The latest script that fits is used, and
    /// without one the status is 404. A handler runs on a thread of the server.
    void On(std::string prefix, ScriptedAnswer answer);
    void Handle(std::string prefix, Handler handler);
    /// Lets the answers that are stalled or silent, now or later, run to their end.
    void Release();
    /// Closes the port, so that connections are refused.
    void Stop();

    std::vector<ReceivedRequest> Requests() const;
    /// Whether any client has sent anything beyond its handshake, be it only part of a request.
    bool AnyRequestByteArrived() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pemby
