// The real local content server, run inside the test on a free port with a state folder of its own.
#pragma once

#include <optional>
#include <string>

#include "server/ContentServer.h"
#include "support/TempFolder.h"

namespace pemby {

/// Running from its construction on. Its addresses, certificates and accounts stay the same across restarts.
class LocalServer {
public:
    /// Serves the sample, which the `sample` target builds, unless given another content folder.
    explicit LocalServer(const Path& content = server::ContentServerDef::DefaultContent());

    void Stop();
    void Start();
    /// Starts again with connections closed after that long idle.
    void SetIdleTimeout(std::chrono::seconds idleTimeout);

    /// Ends in "/backend".
    const std::string& Url() const { return url_; }
    const std::string& VideoUrl() const { return videoUrl_; }
    Path CaFile() const { return server::CaFile(State()); }
    Path PinFile() const { return server::PinFile(State()); }
    const Path& State() const { return state_.path(); }
    int Port() const { return def_.port; }

    /// The password in the latest mail of the outbox; empty when there is none.
    std::string MailedPassword() const;

private:
    TempFolder state_;
    server::ContentServerDef def_;
    std::optional<server::ContentServer> server_;
    std::string url_;
    std::string videoUrl_;
};

}  // namespace pemby
