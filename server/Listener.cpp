#include "server/Listener.h"

#include <fmt/core.h>

#include <utility>

#include "server/Pem.h"

namespace pemby::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Each open connection holds a thread, and a screen of pictures opens a dozen.
constexpr size_t kThreads = 32;
constexpr size_t kRequestsPerConnection = 1000;
constexpr size_t kLargestBody = 64 * 1024;
/// A paused movie reads nothing for a long while.
constexpr std::chrono::minutes kWriteTimeout{10};

/// The library reads the request again after the handler, and has no other way to change what it finds there.
httplib::Request& Editable(const httplib::Request& request) {
    return const_cast<httplib::Request&>(request);
}

/// The library's default would also let two servers share one port.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

struct Listener::Client {
    Client(Listener& owner, int socket) : owner(owner), socket(socket) {
        const std::scoped_lock guard(owner.clientsLock_);
        owner.clients_.insert(socket);
    }
    ~Client() {
        const std::scoped_lock guard(owner.clientsLock_);
        owner.clients_.erase(socket);
    }

    Listener& owner;
    const int socket;
};

Listener::Listener(const Identity& identity, std::chrono::seconds idleTimeout, const Handler& handler)
    : SSLServer(ReadCertificate(identity.certificate).get(), ReadKey(identity.key).get()) {
    if (!SSLServer::is_valid()) throw std::runtime_error("the certificate does not fit its key");
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_socket_options(ReuseAddressOnly);
    set_tcp_nodelay(true);
    set_keep_alive_max_count(kRequestsPerConnection);
    set_keep_alive_timeout(std::max<time_t>(idleTimeout.count(), 1));
    set_payload_max_length(kLargestBody);
    set_write_timeout(kWriteTimeout);
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // A POST that states no length has no body, but the library would wait for one.
        if (!request.has_header("Content-Length")) Editable(request).set_header("Content-Length", "0");
        return HandlerResponse::Unhandled;
    });
    Get(".*", handler);
    Post(".*", handler);
    WatchClients();
}

Listener::~Listener() {
    Stop();
}

void Listener::WatchClients() {
    static const int slot = SSL_get_ex_new_index(
        0, nullptr, nullptr, nullptr,
        [](void*, void* client, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<Client*>(client); });
    SSL_CTX_set_client_hello_cb(
        ssl_context(),
        [](SSL* ssl, int*, void* self) {
            if (!SSL_get_ex_data(ssl, slot)) {
                SSL_set_ex_data(ssl, slot, new Client(*static_cast<Listener*>(self), SSL_get_fd(ssl)));
            }
            return SSL_CLIENT_HELLO_SUCCESS;
        },
        this);
}

bool Listener::Start(int port) {
    if (port == 0)
        port = bind_to_any_port(kLoopback);
    else if (!bind_to_port(kLoopback, port))
        return false;
    if (port < 0) return false;
    port_ = port;
    // The library's queue of five would make a burst of connections wait a second.
    ::listen(svr_sock_, SOMAXCONN);
    thread_ = std::thread([this] { listen_after_bind(); });
    // Until it runs, the library would overlook a stop.
    while (!is_running()) std::this_thread::yield();
    return true;
}

void Listener::Stop() {
    if (!thread_.joinable()) return;
    stop();
    {
        // The library would sit out the time-out of every idle connection.
        const std::scoped_lock guard(clientsLock_);
        for (const int socket : clients_) shutdown(socket, SHUT_RDWR);
    }
    thread_.join();
}

std::string Listener::Origin() const {
    return fmt::format("https://{}:{}", kLoopback, port_);
}

bool FitRange(const httplib::Request& request, httplib::Response& response, size_t size) {
    if (request.ranges.size() != 1) {
        IgnoreRange(request);
        return true;
    }
    // An open end is -1. With an open start, the second number counts bytes from the end.
    auto& [first, last] = Editable(request).ranges.front();
    const auto length = ssize_t(size);
    if (first < 0) first = std::max<ssize_t>(length - std::exchange(last, -1), 0);
    if (last < 0 || last >= length) last = length - 1;
    if (first <= last) return true;
    IgnoreRange(request);
    response.status = 416;
    response.set_header("Content-Range", fmt::format("bytes */{}", size));
    return false;
}

void IgnoreRange(const httplib::Request& request) {
    Editable(request).ranges.clear();
}

}  // namespace pemby::server
