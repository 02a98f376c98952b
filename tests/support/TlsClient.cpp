/*
 * Offers two ways to reach a TLS server on loopback: TlsClient sends well-formed requests through
 * httplib and checks the certificate, while SendRaw writes arbitrary bytes through OpenSSL, for
 * input that an HTTP library would not produce.
 */
#include "support/TlsClient.h"

#include <fmt/core.h>
#include <httplib.h>

namespace pemby {
namespace {

/// Seconds. The library's five are too few for hashing a password on a busy machine.
constexpr time_t kPatience = 60;

Reply ReplyOf(const httplib::Result& result) {
    // Without a result there is no status to read, so the default reply with status 0 tells of the
    // failure.
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Range")};
}

}  // namespace

TlsClient::TlsClient(int port, const Path& caFile) : client_(std::make_unique<httplib::SSLClient>("127.0.0.1", port)) {
    client_->set_ca_cert_path(caFile.c_str());
    // Otherwise the library would escape characters in the path, and the server would not see what
    // the test wrote.
    client_->set_url_encode(false);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    client_->set_read_timeout(kPatience);
}

TlsClient::~TlsClient() = default;

Reply TlsClient::Get(const std::string& path, const std::string& range) {
    return ReplyOf(range.empty() ? client_->Get(path) : client_->Get(path, {{"Range", range}}));
}

Reply TlsClient::Post(const std::string& path, const std::string& form) {
    return ReplyOf(client_->Post(path, form, "application/x-www-form-urlencoded; charset=UTF-8"));
}

std::string SendRaw(int port, std::string_view bytes) {
    constexpr timeval kMoment{.tv_usec = 100'000};
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // The link is a chain of a TLS and a socket layer, so it takes BIO_free_all to free both.
    const std::unique_ptr<BIO, decltype(&BIO_free_all)> link(BIO_new_ssl_connect(context.get()), BIO_free_all);
    BIO_set_conn_hostname(link.get(), fmt::format("127.0.0.1:{}", port).c_str());
    BIO_set_conn_mode(link.get(), BIO_SOCK_NODELAY);
    if (BIO_do_connect(link.get()) != 1) throw std::runtime_error("the server takes no connection");
    // Set only now because the socket exists once the connection is made. It limits the read to
    // 100 milliseconds.
    setsockopt(int(BIO_get_fd(link.get(), nullptr)), SOL_SOCKET, SO_RCVTIMEO, &kMoment, sizeof kMoment);
    BIO_write(link.get(), bytes.data(), int(bytes.size()));
    std::array<char, 4096> answer{};
    // A timeout or a closed connection gives 0 or less, which becomes an empty string. One read is
    // made, so a longer answer is cut at 4096 bytes or sooner.
    return {answer.data(), size_t(std::max(0, BIO_read(link.get(), answer.data(), int(answer.size()))))};
}

}  // namespace pemby
