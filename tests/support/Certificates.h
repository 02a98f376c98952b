// Certificates for the TLS tests, good and bad, made afresh in every test process.
#pragma once

#include "server/Certificates.h"
#include "support/TempFolder.h"

namespace pemby {

/// An `Identity` is {certificate, key}, both PEM text. All but `wrongHost` name localhost and 127.0.0.1, and all but
/// `otherKey` and `authority` share the key of `leaf`, so that each has just one thing wrong with it.
class TestCertificates {
public:
    static const TestCertificates& Get();

    server::Identity authority;   ///< The root that clients are told to trust.
    server::Identity leaf;        ///< Good, and the one to pin.
    server::Identity otherKey;    ///< Good, with another key.
    server::Identity expired;     ///< Since yesterday.
    server::Identity wrongHost;   ///< For elsewhere.example.
    server::Identity selfSigned;  ///< Signed by nobody but itself.
    server::Identity untrusted;   ///< Signed by an authority that nobody trusts.

    Path caFile;           ///< The certificate of `authority`.
    Path pinFile;          ///< That of `leaf`.
    Path otherKeyPinFile;  ///< That of `otherKey`.

private:
    TestCertificates();

    TempFolder folder_;
};

}  // namespace pemby
