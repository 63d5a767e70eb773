#include "standin/LoopbackCertificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace flonk {

LoopbackCertificate::LoopbackCertificate()
    : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), certificate(X509_new(), X509_free) {
    constexpr long day = 24 * 3600;
    X509* x509 = certificate.get();
    // Version 3 is the one that allows extensions, which the address below needs.
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago, so a clock that is somewhat behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(x509), -day);
    X509_gmtime_adj(X509_getm_notAfter(x509), 30 * day);
    X509_set_pubkey(x509, key.get());

    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("flonk-standin"), -1,
                               -1, 0);
    X509_set_issuer_name(x509, name);

    // Clients that connect to an IP address check it against this extension and not against the
    // common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, address, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);

    // Signing comes last because the signature covers all the fields set above.
    if (X509_sign(x509, key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("cannot make a certificate");
}

std::string LoopbackCertificate::ToPem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* bytes = nullptr;
    // The pointer leads into the BIO's own buffer, which has no closing zero, so the string is
    // copied by size before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

} // namespace flonk
