/*
 * Ties a transfer to the life of a request object: construction hands it to the network thread,
 * and destruction aborts it and waits for its end. The other methods pass through to the shared
 * transfer.
 */
#include "platform/net/WebRequest.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/net/Transfer.h"
#include "platform/net/WebClient.h"

namespace pemby {

WebRequest::WebRequest(WebRequestDef def) : transfer_(WebClient::Current().Send(std::move(def))) {}

WebRequest::~WebRequest() {
    // Waiting keeps a dying download from removing the file of the one that follows it.
    Abort();
    transfer_->Wait();
}

bool WebRequest::IsDone() const {
    if (!transfer_->IsDone() && WebClient::Current().settings_.lockStep) transfer_->Wait();
    return transfer_->IsDone();
}

float WebRequest::Progress() const {
    return transfer_->Progress();
}

const WebResponse& WebRequest::Response() const {
    return transfer_->Wait();
}

void WebRequest::Abort() const {
    if (!transfer_->IsDone()) WebClient::Current().Abort(*transfer_);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlainSigns = "-._~";
    std::string encoded;
    for (const char letter : text) {
        // `isalnum` is undefined for negative values, so the byte is made unsigned, and those from
        // 0x80 on are escaped in any locale. "a b/ü" becomes "a%20b%2F%C3%BC".
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || kPlainSigns.find(letter) != std::string_view::npos;
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace pemby
