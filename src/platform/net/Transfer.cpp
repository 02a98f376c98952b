/*
 * Carries one HTTPS request through one or more attempts with libcurl. The network thread begins
 * an attempt and runs its handle, the callbacks fill the response or the file, and ending the
 * attempt either finishes the transfer or asks for another one. What must outlast an attempt, such
 * as the count of received bytes, is in the transfer; the handle, the headers and the open file go
 * with the attempt. Other threads read the response only after the hand-over under the mutex.
 */
#include "platform/net/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/ssl.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace pemby {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxAttempts = 5;
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBuffer = 256 << 10;
/// Far more than any list or picture, and little enough that a runaway answer cannot exhaust a tablet.
constexpr std::uint64_t kMaxBodyInMemory = 32 << 20;
constexpr int kPatiencesForWholeAnswer = 3;
constexpr long kPartialContent = 206;

/// The certificate that the server of a connection presented, in DER form.
std::string PeerCertificate(CURL* handle) {
    const curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &session);
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) return {};
    // The certificate is borrowed from the connection, so it is not freed here. The first encoding
    // only measures it, and the second writes it and moves `end` along. Without a certificate the
    // result is empty.
    const X509* certificate = SSL_get0_peer_certificate(static_cast<SSL*>(session->internals));
    std::string der(size_t(std::max(certificate ? i2d_X509(certificate, nullptr) : 0, 0)), '\0');
    auto* end = reinterpret_cast<unsigned char*>(der.data());
    if (!der.empty()) i2d_X509(certificate, &end);
    return der;
}

/// The hosts that no proxy could reach, and those that the user has exempted.
std::string DirectHosts() {
    const char* exempt = std::getenv("no_proxy");
    if (exempt && std::string_view(exempt) == "*") return exempt;
    return fmt::format("localhost,127.0.0.1,::1,{}", exempt ? exempt : "");
}

bool IsCut(CURLcode result) {
    return result == CURLE_PARTIAL_FILE || result == CURLE_RECV_ERROR || result == CURLE_HTTP2_STREAM;
}

}  // namespace

// One libcurl handle and what it points to. It refers into the transfer, so it must not outlive
// that.
struct Transfer::Attempt {
    explicit Attempt(Transfer& owner) : transfer(owner), def(owner.def_), response(owner.response_) {}
    ~Attempt() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // A failure is only noted here, and `BeginAttempt` looks at it once all options are set. A
        // handle that could not be created ends up here too, since libcurl refuses to set options
        // on null.
        if (curl_easy_setopt(handle, option, value) != CURLE_OK) failure = "the HTTPS library lacks a needed option";
    }

    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    bool Succeeds() const { return Status() / 100 == 2; }
    bool IsDownload() const { return !def.downloadTo.empty(); }

    void SetSecurity() {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        Set(CURLOPT_NOPROXY, DirectHosts().c_str());
        // This takes the place of the system's bundle only; its folder of roots is still consulted.
        if (!transfer.settings_.caFile.empty()) Set(CURLOPT_CAINFO, transfer.settings_.caFile.c_str());
        // Unlike a callback of the handshake, this one also runs on a reused connection.
        Set(CURLOPT_PREREQDATA, this);
        Set(
            CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) {
                return static_cast<Attempt*>(self)->AcceptServer() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
            });
    }

    void SetRequest() {
        Set(CURLOPT_URL, def.url.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (def.method == WebMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(def.body.size()));
            // libcurl keeps this pointer and makes no copy; the body belongs to the transfer and
            // so outlasts the handle. As the size is given separately, zero bytes within the body
            // are sent too.
            Set(CURLOPT_POSTFIELDS, def.body.c_str());
            AddHeader("Content-Type: " + def.contentType);
        }
        // The end of a range is inclusive: first 100 and length 50 ask for "bytes=100-149".
        // Without a range of its own, a resumed download asks for everything after the bytes it
        // has, as in "bytes=4096-".
        if (def.range) {
            AddHeader(fmt::format("Range: bytes={}-{}", def.range->first, def.range->first + def.range->length - 1));
        } else if (transfer.received_ > 0) {
            AddHeader(fmt::format("Range: bytes={}-", transfer.received_));
        }
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void SetReceiving() {
        if (transfer.freshConnection_) Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name server.
        Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
        // With a patience of 20 seconds, a whole answer gets 60. Downloads have no such limit and
        // rely on `Stalled`.
        if (!IsDownload())
            Set(CURLOPT_TIMEOUT_MS, long(transfer.settings_.patience.count()) * kPatiencesForWholeAnswer);
        Set(CURLOPT_WRITEDATA, this);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
                return static_cast<Attempt*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
            });
    }

    bool Fail(std::string reason) {
        failure = std::move(reason);
        return false;
    }

    bool AcceptServer() {
        heard = Clock::now();
        if (!def.certificateHandler || def.certificateHandler->ValidateCertificate(PeerCertificate(handle)))
            return true;
        return Fail("the server's certificate was refused");
    }

    /// Learns from the headers which bytes are coming, and gets their place ready.
    bool BeginBody() {
        begun = true;
        curl_off_t length = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.totalSize = std::uint64_t(std::max<curl_off_t>(length, 0));
        std::uint64_t first = 0;
        if (Status() == kPartialContent) {
            curl_header* range = nullptr;
            // The -1 picks the last request, which is the one after any redirects. "bytes
            // 100-149/5000" gives a first byte of 100 and a total of 5000, while a total of "*"
            // yields one number only and fails.
            if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, -1, &range) != CURLHE_OK ||
                std::sscanf(range->value, "bytes %" SCNu64 "-%*[0-9]/%" SCNu64, &first, &response.totalSize) != 2) {
                return Fail("the server did not say which part it sent");
            }
        } else {
            // An answer that is not partial starts at the first byte even when a later part was
            // asked for, so a resumed download counts and writes from the beginning again.
            transfer.received_ = 0;
        }
        if (first != (def.range ? def.range->first : transfer.received_)) return Fail("the server sent another part");
        if (!IsDownload()) return true;
        std::error_code ignored;
        std::filesystem::create_directories(def.downloadTo.parent_path(), ignored);
        file.open(def.downloadTo, std::ios::binary | (first > 0 ? std::ios::app : std::ios::trunc));
        return true;
    }

    bool Receive(std::string_view bytes) {
        heard = Clock::now();
        // The body of an error status is refused. The library then reports a failed write, and
        // `Close` gives the HTTP status instead when it is 400 or more.
        if (!Succeeds() || (!begun && !BeginBody())) return false;
        transfer.received_ += bytes.size();
        const std::uint64_t expected = def.range ? def.range->length : response.totalSize;
        if (expected > 0) transfer.progress_ = std::min(float(transfer.received_) / float(expected), 1.0f);
        if (IsDownload()) return bool(file.write(bytes.data(), std::streamsize(bytes.size())));
        if (transfer.received_ > kMaxBodyInMemory) return Fail("the answer is too long");
        response.body += bytes;
        return true;
    }

    /// Whether the attempt went out on a kept connection that the server had closed meanwhile, and nothing came back.
    bool FoundItsConnectionClosed(CURLcode result) const {
        long connects = 0;
        curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &connects);
        const bool closed = result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING;
        // No new connection means that a kept one was used. A status, a body or a reason of our
        // own rules the repeat out, so a POST that got an answer is not sent twice on this ground.
        return closed && connects == 0 && Status() == 0 && !begun && failure.empty();
    }

    /// Why the attempt failed; empty when it did not.
    std::string Close(CURLcode result) {
        response.status = int(Status());
        // An answer without a body never reaches `Receive`, so its headers are read and its empty
        // file is made here.
        if (result == CURLE_OK && Succeeds() && !begun) BeginBody();
        // Closing flushes the file and may fail itself, so the check comes after it.
        if (file.is_open()) file.close();
        if (file.fail()) failure = "cannot write " + def.downloadTo.string();
        if (!failure.empty()) return failure;
        if (response.status >= 400 || (result == CURLE_OK && !Succeeds())) {
            return fmt::format("HTTP status {}", response.status);
        }
        return result == CURLE_OK ? "" : curl_easy_strerror(result);
    }

    Transfer& transfer;
    const WebRequestDef& def;
    WebResponse& response;
    CURL* const handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::ofstream file;
    Clock::time_point heard = Clock::now();
    bool begun = false;   ///< Whether any of the body has come.
    std::string failure;  ///< A reason of our own, which says more than the library's.
};

Transfer::Transfer(WebRequestDef def, WebSettings settings) : def_(std::move(def)), settings_(std::move(settings)) {}

Transfer::~Transfer() = default;

bool Transfer::IsDone() const {
    const std::scoped_lock guard(handOver_);
    return done_;
}

const WebResponse& Transfer::Wait() const {
    std::unique_lock guard(handOver_);
    finished_.wait(guard, [this] { return done_; });
    return response_;
}

void* Transfer::BeginAttempt() {
    ++attempts_;
    attempt_ = std::make_unique<Attempt>(*this);
    attempt_->SetSecurity();
    attempt_->SetRequest();
    attempt_->SetReceiving();
    if (attempt_->failure.empty()) return attempt_->handle;
    // `Finish` destroys the attempt, so the reason is handed over as a copy.
    Finish(attempt_->failure);
    return nullptr;
}

bool Transfer::Stalled() const {
    // Time spent on connecting or sending counts as silence, since only accepting the server and
    // receiving bytes renew `heard`.
    return Clock::now() - attempt_->heard > settings_.patience;
}

bool Transfer::EndAttempt(int result) {
    if (!freshConnection_ && attempt_->FoundItsConnectionClosed(CURLcode(result))) {
        // Servers close connections that were idle for a while, and one may do so as the request goes out.
        freshConnection_ = true;
        return false;
    }
    std::string error = attempt_->Close(CURLcode(result));
    // A reason of our own, such as a file that cannot be written, rules resuming out. A cut in the
    // fifth attempt ends the transfer.
    const bool resumable = attempt_->IsDownload() && attempt_->begun && attempt_->failure.empty();
    if (resumable && IsCut(CURLcode(result)) && attempts_ < kMaxAttempts) return false;
    Finish(std::move(error));
    return true;
}

void Transfer::Finish(std::string error) {
    attempt_.reset();
    if (error.empty()) {
        progress_ = 1;
    } else {
        response_.body.clear();
        std::error_code ignored;
        std::filesystem::remove(def_.downloadTo, ignored);
    }
    // The failed download's file is gone and the body is final before `done_` is set, because a
    // waiter may go on right after and reads the response without the lock.
    const std::scoped_lock guard(handOver_);
    response_.error = std::move(error);
    done_ = true;
    finished_.notify_all();
}

}  // namespace pemby
