#pragma once

#include <string>

#include "core/result.hpp"

namespace meridel::platform {

struct TlsCertificate {
    std::string certificate_pem;
    std::string private_key_pem;
};

/// A self-signed server certificate (P-256) for 127.0.0.1 and localhost.
Result<TlsCertificate> generate_tls_certificate();

/// Base64 of SHA-256 over the certificate's DER SubjectPublicKeyInfo (Chromium's SPKI pin form).
Result<std::string> spki_pin(const std::string& certificate_pem);

}  // namespace meridel::platform
