// An HTTPS server on loopback that runs on threads of its own and stops at once.
#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

#include "server/Certificates.h"

namespace pemby::server {

class Listener : public httplib::SSLServer {
public:
    /// `handler` answers every GET and POST, on several threads at a time. A connection that has been idle for
    /// `idleTimeout` is closed.
    Listener(const Identity& identity, std::chrono::seconds idleTimeout, const Handler& handler);
    ~Listener() override;

    /// Takes any free port for 0. False when `port` is taken.
    bool Start(int port);
    /// Hangs up on all clients, and waits for the handlers that are running.
    void Stop();

    /// "https://127.0.0.1:<port>", once started.
    std::string Origin() const;
    int port() const { return port_; }

private:
    /// Remembers a client's socket for as long as its TLS connection lives.
    struct Client;
    void WatchClients();

    int port_ = 0;
    std::thread thread_;
    std::mutex clientsLock_;
    std::set<int> clients_;
};

/// Fits the request's byte range to a body of `size` bytes, which the HTTP library does not do. Several ranges get the
/// whole body. False, with the refusal in `response`, when the range holds no byte of it.
bool FitRange(const httplib::Request& request, httplib::Response& response, size_t size);
/// Makes the answer a whole one even if a range was asked for.
void IgnoreRange(const httplib::Request& request);

}  // namespace pemby::server
