#include "server/Certificates.h"

#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdint>

#include "server/Pem.h"

namespace pemby::server {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a certificate cannot be made");
}

template <class Write>
std::string TextOf(const Write& write) {
    const Buffer out(BIO_new(BIO_s_mem()), BIO_free);
    Require(out && write(out.get()) == 1);
    char* text = nullptr;
    const long length = BIO_get_mem_data(out.get(), &text);
    return {text, size_t(length)};
}

Certificate Describe(const CertificateDef& def, EVP_PKEY* key) {
    Certificate made(X509_new(), X509_free);
    std::uint64_t serial = 0;
    Require(made && key && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
    const auto* name = reinterpret_cast<const unsigned char*>(def.name.c_str());
    // Valid since the day before, so that a clock set back a little does no harm.
    const int firstDay = std::min(def.days, 0) - 1;
    Require(X509_set_version(made.get(), X509_VERSION_3) && X509_set_pubkey(made.get(), key) &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(made.get()), serial) &&
            X509_time_adj_ex(X509_getm_notBefore(made.get()), firstDay, 0, nullptr) &&
            X509_time_adj_ex(X509_getm_notAfter(made.get()), def.days, 0, nullptr) &&
            X509_NAME_add_entry_by_txt(X509_get_subject_name(made.get()), "CN", MBSTRING_UTF8, name, -1, -1, 0));
    return made;
}

void AddExtensions(const CertificateDef& def, X509* made, X509* issuer) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, made, nullptr, nullptr, 0);
    const auto add = [&](int kind, const char* value) {
        const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
            X509V3_EXT_conf_nid(nullptr, &context, kind, value), X509_EXTENSION_free);
        Require(extension && X509_add_ext(made, extension.get(), -1));
    };
    add(NID_subject_key_identifier, "hash");
    add(NID_authority_key_identifier, "keyid");
    add(NID_basic_constraints, def.authority ? "critical,CA:TRUE,pathlen:0" : "critical,CA:FALSE");
    add(NID_key_usage, def.authority ? "critical,keyCertSign" : "critical,digitalSignature");
    if (def.authority) return;
    add(NID_ext_key_usage, "serverAuth");
    add(NID_subject_alt_name, def.hosts.c_str());
}

}  // namespace

Identity MakeIdentity(const CertificateDef& def) {
    const Key key = def.key.empty() ? Key(EVP_EC_gen("P-256"), EVP_PKEY_free) : ReadKey(def.key);
    const std::string keyText = TextOf(
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });

    const Certificate made = Describe(def, key.get());
    const Certificate other = def.issuer ? ReadCertificate(def.issuer->certificate) : Certificate(nullptr, X509_free);
    X509* issuer = other ? other.get() : made.get();
    Require(X509_set_issuer_name(made.get(), X509_get_subject_name(issuer)));
    AddExtensions(def, made.get(), issuer);
    Require(X509_sign(made.get(), ReadKey(def.issuer ? def.issuer->key : keyText).get(), EVP_sha256()) > 0);

    return {TextOf([&](BIO* out) { return PEM_write_bio_X509(out, made.get()); }), keyText};
}

}  // namespace pemby::server
