// The local stand-in for the content server; docs/protocol.md says what it answers.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/storage/Files.h"

namespace pemby::server {

/// How long a connection may be idle before the server closes it, as servers do, whatever the client meant to send.
inline constexpr std::chrono::seconds kIdleTimeout{5};

struct ContentServerDef {
    Path content = DefaultContent();  ///< Holds catalogue.json and public/. Only read.
    Path state;                       ///< For the database, the certificates and the outbox. Made if missing.
    int port = 8443;                  ///< A free one is taken if this is in use, or 0.
    std::chrono::seconds idleTimeout = kIdleTimeout;  ///< At least one second.

    /// `sample/server` beside the folder of the running program.
    static Path DefaultContent();
};

/// Serves from its construction, which throws if it cannot, to its destruction. Its requests carry no session, so it
/// listens on loopback only.
class ContentServer {
public:
    explicit ContentServer(const ContentServerDef& def);
    ~ContentServer();

    int Port() const;
    /// The base address of the requests, ending in "/backend".
    std::string Url() const;
    /// What a movie's file name is appended to.
    std::string VideoUrl() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The root that a client must trust, in a state folder.
Path CaFile(const Path& state);
/// The certificate that a client pins.
Path PinFile(const Path& state);

}  // namespace pemby::server
