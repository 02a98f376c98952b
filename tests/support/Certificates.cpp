/*
 * Creates the certificates used by the tests, one sound and the others each with one difference,
 * and writes the authority and two pins to files.
 */
#include "support/Certificates.h"

namespace pemby {

const TestCertificates& TestCertificates::Get() {
    // Built on first use and then shared, so keys are made only once per run.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    using server::MakeIdentity;
    authority = MakeIdentity({.name = "Test authority", .authority = true});
    const server::Identity stranger = MakeIdentity({.name = "Unknown authority", .authority = true});

    // The authority must exist before this, and the leaf before the four below, which borrow its
    // key so that only their own flaw sets them apart. otherKey gets a key of its own.
    leaf = MakeIdentity({.issuer = &authority});
    otherKey = MakeIdentity({.issuer = &authority});
    expired = MakeIdentity({.days = -1, .key = leaf.key, .issuer = &authority});
    wrongHost = MakeIdentity({.hosts = "DNS:elsewhere.example", .key = leaf.key, .issuer = &authority});
    selfSigned = MakeIdentity({.key = leaf.key});
    untrusted = MakeIdentity({.key = leaf.key, .issuer = &stranger});

    const auto save = [this](const char* name, const server::Identity& identity) {
        Files::Replace(folder_ / name, identity.certificate);
        return folder_ / name;
    };
    caFile = save("authority.pem", authority);
    pinFile = save("leaf.pem", leaf);
    otherKeyPinFile = save("other-key.pem", otherKey);
}

}  // namespace pemby
