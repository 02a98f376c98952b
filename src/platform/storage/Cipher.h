// The ciphers of encrypted content. Keys, salts and data are bytes held in strings. Usable from any thread.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pemby {

/// A key of the wrong length, or data that does not decrypt: a wrong key, a cut or bad padding.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Cipher {

constexpr size_t kKeySize = 32;
constexpr size_t kAesBlockSize = 16;
constexpr size_t kRijndaelBlockSize = 32;

/// From the system's cryptographic generator.
std::string RandomBytes(size_t count);

/// `length` bytes of PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length);

/// Rijndael with a 256-bit key and a 256-bit block, in CBC mode with PKCS7 padding. `iv` is one block.
std::string RijndaelEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string RijndaelDecrypt(std::string_view key, std::string_view iv, std::string_view data);

/// Decrypts a stream of AES-256 in CBC mode with PKCS7 padding, piece by piece.
class AesDecryptor {
public:
    AesDecryptor(std::string_view key, std::string_view iv);
    ~AesDecryptor();

    /// The plain bytes known so far; the last block is held back.
    std::string Update(std::string_view data);
    /// The rest, once the padding has been checked.
    std::string Finish();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace Cipher
}  // namespace pemby
