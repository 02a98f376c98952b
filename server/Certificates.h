// Makes the local server's own authority and the certificates that it signs.
#pragma once

#include <string>

namespace pemby::server {

/// Both as PEM text.
struct Identity {
    std::string certificate;
    std::string key;
};

struct CertificateDef {
    std::string name = "Pemby Nook local server";
    /// In the notation of a subject alternative name. An authority has none.
    std::string hosts = "DNS:localhost,IP:127.0.0.1";
    bool authority = false;
    int days = 3650;                   ///< From now until it expires; negative for one that has.
    std::string key;                   ///< A new one unless given.
    const Identity* issuer = nullptr;  ///< Itself unless given.
};

/// Throws when a key or an issuer that was given cannot be read.
Identity MakeIdentity(const CertificateDef& def);

}  // namespace pemby::server
