// An HTTPS client that shares no code with the app's, and sends a path just as it is given.
#pragma once

#include <memory>
#include <string>

#include "platform/storage/Files.h"

namespace httplib {
class SSLClient;
}

namespace pemby {

struct Reply {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body;
    std::string contentRange;
};

/// Talks to a port of 127.0.0.1 over one connection, and trusts only the root in `caFile`.
class TlsClient {
public:
    TlsClient(int port, const Path& caFile);
    ~TlsClient();

    /// `range` is the value of the header, such as "bytes=0-9".
    Reply Get(const std::string& path, const std::string& range = {});
    /// `form` is sent as it stands.
    Reply Post(const std::string& path, const std::string& form = {});

private:
    std::unique_ptr<httplib::SSLClient> client_;
};

/// Sends any bytes over a new TLS connection to that port, and gives the first of the answer; empty when none comes
/// within a moment. Throws when it cannot connect.
std::string SendRaw(int port, std::string_view bytes);

}  // namespace pemby
