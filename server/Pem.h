// Keys and certificates as the TLS library holds them, and their text form.
#pragma once

#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pemby::server {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The buffer reads the string in place and copies nothing, so `text` must outlive it.
inline Buffer BufferOver(const std::string& text) {
    return {BIO_new_mem_buf(text.data(), int(text.size())), BIO_free};
}

inline Key ReadKey(const std::string& pem) {
    // The temporary buffer lives until the end of this statement, by which time the key has been
    // parsed into an object of its own.
    Key key(PEM_read_bio_PrivateKey(BufferOver(pem).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key) throw std::runtime_error("the private key cannot be read");
    return key;
}

// Reads the first certificate in the text. The caller owns it, and must hold it while a pointer
// from `get()` is in use.
inline Certificate ReadCertificate(const std::string& pem) {
    Certificate certificate(PEM_read_bio_X509(BufferOver(pem).get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate) throw std::runtime_error("the certificate cannot be read");
    return certificate;
}

}  // namespace pemby::server
