// The app's services, headless, with a scripted TLS server in place of the content server.
#pragma once

#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "support/Headless.h"
#include "support/TlsServer.h"

namespace pemby {

struct ServicesAppDef {
    server::Identity identity = TestCertificates::Get().leaf;  ///< What the server presents.
    std::string serverUrl;                                     ///< The base address of another server to talk to.
    Path caFile = TestCertificates::Get().caFile;
    Path pinFile = TestCertificates::Get().pinFile;
    Path persistent;
    std::shared_ptr<MemoryKeyStore> keyStore = std::make_shared<MemoryKeyStore>();  ///< Null for the system's.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
};

/// Ready when constructed: the services have started and the pin has been tried.
class ServicesApp : public Headless {
public:
    explicit ServicesApp(const ServicesAppDef& def = {});

    TlsServer server;

    static NetController& net() { return *NetController::instance; }
    static EduDataController& store() { return *EduDataController::instance; }

    /// Runs `send` and waits for the request layer's next completion. Throws when none comes.
    Answer Await(const std::function<void()>& send);

    /// Puts a level pack and its version record on the server.
    void Publish(const std::string& level, const std::string& version, std::string archive);
    /// Runs a check in a scene of its own and gives its code. Throws when none comes.
    std::string CheckPack(const std::string& level);
    std::string CheckApp(const std::string& level);

private:
    std::string Check(const std::string& level, bool ofPack);
};

/// A plain answer or a version record, as JSON.
std::string ResultJson(const std::string& message, const std::string& result = "1");

/// The files below a folder, by their relative names.
std::map<std::string, std::string> FilesIn(const Path& folder);

}  // namespace pemby
