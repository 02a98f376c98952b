/*
 * Wraps mcrypt and OpenSSL behind byte strings and turns their failed calls into CipherError
 * through Require. The Rijndael pair handles a whole text at once and does its own padding.
 * AesDecryptor keeps its state in an OpenSSL context between calls, so each object serves one
 * stream: Update with the pieces in order, then Finish once.
 */
#include "platform/storage/Cipher.h"

#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <mutex>

namespace pemby::Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Require(bool condition, const char* otherwise) {
    if (!condition) throw CipherError(otherwise);
}

// Comes before any pointer goes to a library: OpenSSL is told no lengths and would read 32 bytes
// of key and 16 of vector regardless.
void RequireSizes(std::string_view key, std::string_view iv, size_t blockSize) {
    Require(key.size() == kKeySize && iv.size() == blockSize, "the key or the vector has the wrong length");
}

/// Runs whole blocks through `transform`, the library's encryption or decryption.
std::string Rijndael(std::string key, std::string iv, std::string blocks, int (*transform)(MCRYPT, void*, int)) {
    RequireSizes(key, iv, kRijndaelBlockSize);
    // The library fills its tables on first use, without a lock.
    static std::mutex lock;
    const std::scoped_lock guard(lock);
    // The 256 is the size of the block in bits, which sets this cipher apart from AES with its
    // 128; the key's size is passed separately. The names are copied because the library takes
    // mutable pointers.
    std::string algorithm = MCRYPT_RIJNDAEL_256;
    std::string mode = MCRYPT_CBC;
    const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> module(
        mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr), mcrypt_module_close);
    Require(module && mcrypt_generic_init(module.get(), key.data(), int(key.size()), iv.data()) >= 0,
            "Rijndael is not available");
    const int failure = transform(module.get(), blocks.data(), int(blocks.size()));
    // Undone before the result is checked, as Require may throw.
    mcrypt_generic_deinit(module.get());
    Require(failure == 0, "Rijndael failed");
    return blocks;
}

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Buffer(bytes), int(count)) == 1, "the system gives no random bytes");
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), Bytes(salt), int(salt.size()), iterations,
                                   int(length), Buffer(key)) == 1,
            "the key cannot be derived");
    return key;
}

std::string RijndaelEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    // From 1 to 32 bytes, each holding their count: 40 bytes of text get 24 bytes of value 24, and
    // 32 bytes get a whole extra block, so that decryption can always read a count from the last
    // byte.
    const size_t padding = kRijndaelBlockSize - plain.size() % kRijndaelBlockSize;
    return Rijndael(std::string(key), std::string(iv), std::string(plain).append(padding, char(padding)),
                    mcrypt_generic);
}

std::string RijndaelDecrypt(std::string_view key, std::string_view iv, std::string_view data) {
    Require(!data.empty() && data.size() % kRijndaelBlockSize == 0, "the data is not a whole number of blocks");
    std::string plain = Rijndael(std::string(key), std::string(iv), std::string(data), mdecrypt_generic);
    // There is a last byte because empty data was refused above. Read as unsigned, a large value
    // stays large and fails the range check.
    const size_t padding = static_cast<unsigned char>(plain.back());
    Require(padding >= 1 && padding <= kRijndaelBlockSize && plain.ends_with(std::string(padding, plain.back())),
            "the padding is invalid");
    plain.resize(plain.size() - padding);
    return plain;
}

struct AesDecryptor::Context {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

AesDecryptor::AesDecryptor(std::string_view key, std::string_view iv) : context_(std::make_unique<Context>()) {
    RequireSizes(key, iv, kAesBlockSize);
    EVP_CIPHER_CTX* cipher = context_->cipher.get();
    Require(cipher && EVP_DecryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) == 1,
            "AES is not available");
}

// Defined here because unique_ptr can only delete a Context whose type is complete.
AesDecryptor::~AesDecryptor() = default;

std::string AesDecryptor::Update(std::string_view data) {
    // Leaves room for a block held back earlier: a first piece of 32 bytes gives 16, and 17 more
    // then give 32.
    std::string plain(data.size() + kAesBlockSize, '\0');
    int length = 0;
    Require(EVP_DecryptUpdate(context_->cipher.get(), Buffer(plain), &length, Bytes(data), int(data.size())) == 1,
            "AES failed");
    plain.resize(size_t(length));
    return plain;
}

std::string AesDecryptor::Finish() {
    std::string plain(kAesBlockSize, '\0');
    int length = 0;
    // Needs a whole last block and gives 0 to 15 bytes of it. A wrong key may show only here,
    // after Update has already returned text.
    Require(EVP_DecryptFinal_ex(context_->cipher.get(), Buffer(plain), &length) == 1,
            "the last block is cut short or its padding is invalid");
    plain.resize(size_t(length));
    return plain;
}

}  // namespace pemby::Cipher
