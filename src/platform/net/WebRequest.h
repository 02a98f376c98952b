// HTTPS requests that run off the main thread. The server's certificate is always validated.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Routine.h"
#include "platform/storage/Files.h"

namespace pemby {

/// A further demand on a server whose certificate has passed the standard validation.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;

    /// Given the certificate in DER form before anything is sent, also on a reused connection and after a redirect.
    /// Called on the network thread.
    virtual bool ValidateCertificate(std::string_view certificateData) const = 0;
};

enum class WebMethod { Get, Post };

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t length = 1;  ///< The answer is shorter when the file ends sooner.
};

struct WebRequestDef {
    std::string url;  ///< Anything but https fails.
    WebMethod method = WebMethod::Get;
    std::string contentType = "application/octet-stream";  ///< Of a POST.
    std::string body;
    std::shared_ptr<const CertificateHandler> certificateHandler;
    /// Asks for a part of a file; a server that answers with another part fails the request.
    std::optional<ByteRange> range;
    /// Streams the whole answer into this file instead of memory, and picks a cut transfer up where it stopped.
    /// The file is removed when the request fails or is aborted.
    Path downloadTo;
};

struct WebResponse {
    std::string error;  ///< Empty on success, which takes a 2xx status and a whole answer. Never quotes the request.
    int status = 0;     ///< 0 when the server did not answer.
    std::string body;
    std::uint64_t totalSize = 0;  ///< Of the whole file, also when a range of it was asked for; 0 when not told.

    bool Ok() const { return error.empty(); }
};

class Transfer;

/// Sent when constructed and aborted when destroyed, so a routine can keep one as a local:
///
///     const WebRequest request({.url = url});
///     co_await AnswerOf(request);
///
/// Every request ends: a silent server times out. May be made and used on any thread while the engine stands.
class WebRequest {
public:
    explicit WebRequest(WebRequestDef def);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const;
    /// From 0 to 1; stays 0 until the end when the server does not tell the size.
    float Progress() const;
    /// Blocks until the request is done, so the main thread asks `IsDone` first.
    const WebResponse& Response() const;
    /// Makes it fail soon, unless it is done.
    void Abort() const;

private:
    std::shared_ptr<Transfer> transfer_;
};

/// Waits until the request is done, and at least until the next frame: however quick the server is, the code that
/// started the routine runs on first.
inline auto AnswerOf(const WebRequest& request) {
    return Until([&request, frame = Time::Frame()] { return Time::Frame() > frame && request.IsDone(); });
}

/// `text` as the value of a form field or a step of a path: UTF-8, with all but letters, digits and "-._~" escaped.
std::string PercentEncode(std::string_view text);

}  // namespace pemby
