#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace flonk {

// A new key and a self-signed certificate for 127.0.0.1. The key never leaves memory.
struct LoopbackCertificate {
    LoopbackCertificate();

    std::string ToPem() const;

    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> certificate;
};

} // namespace flonk
