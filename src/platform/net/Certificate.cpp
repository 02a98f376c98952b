/*
 * Turns the bytes of a certificate into the hexadecimal text of its public key. Parsing tries DER
 * and then PEM, and the constructor keeps only the text, so no OpenSSL object outlives it.
 */
#include "platform/net/Certificate.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace pemby {
namespace {

// The caller owns the result, which is null when neither form fits.
X509* Parse(std::string_view bytes) {
    auto* der = reinterpret_cast<const unsigned char*>(bytes.data());
    if (X509* certificate = d2i_X509(nullptr, &der, long(bytes.size()))) return certificate;
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_mem_buf(bytes.data(), int(bytes.size())), BIO_free);
    X509* certificate = pem ? PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr) : nullptr;
    ERR_clear_error();  // Left behind, it would be taken for a failure of this thread's next TLS call.
    return certificate;
}

}  // namespace

Certificate::Certificate(std::string_view bytes) {
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(Parse(bytes), X509_free);
    const ASN1_BIT_STRING* key = certificate ? X509_get0_pubkey_bitstr(certificate.get()) : nullptr;
    if (!key) throw std::runtime_error("not an X.509 certificate");
    // This is a view into the certificate, so the text is made before that is freed. Key bytes 04
    // and AB become "04AB".
    const std::span bits(ASN1_STRING_get0_data(key), size_t(ASN1_STRING_length(key)));
    publicKey_ = fmt::format("{:02X}", fmt::join(bits, ""));
}

}  // namespace pemby
