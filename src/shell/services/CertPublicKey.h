// The content server's pinned public key, which downloads of packs and pictures insist on.
#pragma once

#include <memory>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/scene/Component.h"
#include "shell/services/ServiceSettings.h"

namespace pemby {

/// Accepts only a certificate with the key that it was made with, and none when that is empty.
class CertPublicKeyHandler : public CertificateHandler {
public:
    explicit CertPublicKeyHandler(std::string key) : PUB_KEY(std::move(key)) {}

    const std::string PUB_KEY;

    bool ValidateCertificate(std::string_view certificateData) const override;
};

class CertPublicKey : public Component {
public:
    static inline Ref<CertPublicKey> instance;

    explicit CertPublicKey(ServiceSettings settings) : settings_(std::move(settings)) {}

    /// In hexadecimal; empty until a certificate has been loaded.
    std::string pubkey;

    /// For `WebRequestDef::certificateHandler`.
    std::shared_ptr<const CertPublicKeyHandler> GetHandler() const;
    /// Pins the first certificate and tries it on the server; when that fails, pins the fallback instead.
    void checkCertif();

protected:
    void OnCreate() override;
    void Start() override { checkCertif(); }

private:
    /// Logs a failure, and then leaves the key as it was.
    bool Pin(const Path& certificateFile);
    Routine Probe();

    const ServiceSettings settings_;
};

}  // namespace pemby
