#pragma once

#include <openssl/ssl.h>

#include <string>

#include "core/result.hpp"

namespace meridel::platform {

struct TlsCertificate {
    std::string certificate_pem;
    std::string private_key_pem;
};

/// A self-signed server certificate (P-256) for 127.0.0.1 and localhost.
Result<TlsCertificate> generate_tls_certificate();

/// Sets up a server's TLS context with this certificate and key (PEM texts): TLS 1.2 and newer,
/// and on TLS 1.2 only forward-secret AEAD suites. False when the pair cannot be used.
bool configure_tls_context(SSL_CTX& context, const std::string& certificate_pem,
                           const std::string& private_key_pem);

/// Base64 of SHA-256 over the certificate's DER SubjectPublicKeyInfo (Chromium's SPKI pin form).
Result<std::string> spki_pin(const std::string& certificate_pem);

}  // namespace meridel::platform
