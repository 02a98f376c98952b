/*
 * Holds the content server in an optional that is emptied to stop it and filled again from the
 * same definition to start it, so the state folder and the port outlast a restart.
 */
#include "support/LocalServer.h"

#include <algorithm>

namespace pemby {

LocalServer::LocalServer(const Path& content) : def_{.content = content, .state = state_.path(), .port = 0} {
    server_.emplace(def_);
    // Port 0 let the system choose; keeping its choice makes a restart ask for the same port, so
    // the stored addresses stay true.
    def_.port = server_->Port();
    url_ = server_->Url();
    videoUrl_ = server_->VideoUrl();
}

void LocalServer::Stop() {
    server_.reset();
}

void LocalServer::Start() {
    server_.emplace(def_);
    if (server_->Port() != def_.port) throw std::runtime_error("another program took the port meanwhile");
}

void LocalServer::SetIdleTimeout(std::chrono::seconds idleTimeout) {
    Stop();
    def_.idleTimeout = idleTimeout;
    Start();
}

std::string LocalServer::MailedPassword() const {
    Path latest;
    for (const auto& mail : std::filesystem::directory_iterator(State() / "outbox")) {
        // The greatest path counts as the latest, whatever order the folder is listed in.
        latest = std::max(latest, mail.path());
    }
    if (latest.empty()) return {};
    constexpr std::string_view kLabel = "새 비밀번호: ";
    const std::string text = Files::Read(latest);
    const size_t start = text.find(kLabel) + kLabel.size();
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace pemby
