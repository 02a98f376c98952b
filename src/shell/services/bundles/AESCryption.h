// The cipher of encrypted asset bundles.
#pragma once

#include <string>
#include <string_view>

namespace pemby {

/// "AESConfig.json" of the installation, which an edition supplies: {"password": "...", "salt": "..."}.
struct AESConfig {
    std::string Password;
    std::string Salt;

    /// Throws when there is none.
    static AESConfig Load();
};

namespace AESCryption {

constexpr int KEY_SIZE = 256;
constexpr int BLOCK_SIZE = 256;

/// Throws without a usable `AESConfig`, and for data that it does not decrypt.
std::string Decryption(std::string_view data);

}  // namespace AESCryption
}  // namespace pemby
