#include "support/TlsClient.h"

#include <httplib.h>

namespace pemby {
namespace {

/// Seconds. The library's five are too few for hashing a password on a busy machine.
constexpr time_t kPatience = 60;

Reply ReplyOf(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Range")};
}

}  // namespace

TlsClient::TlsClient(int port, const Path& caFile) : client_(std::make_unique<httplib::SSLClient>("127.0.0.1", port)) {
    client_->set_ca_cert_path(caFile.c_str());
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

}  // namespace pemby
