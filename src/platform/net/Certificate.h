// X.509 certificates, as far as pinning needs them.
#pragma once

#include <string>
#include <string_view>

namespace pemby {

class Certificate {
public:
    /// Reads the PEM or the DER form; throws for anything else.
    explicit Certificate(std::string_view bytes);

    /// The key bits of the subject's public key in upper-case hexadecimal, without the algorithm's identifier.
    const std::string& PublicKeyText() const { return publicKey_; }

private:
    std::string publicKey_;
};

}  // namespace pemby
