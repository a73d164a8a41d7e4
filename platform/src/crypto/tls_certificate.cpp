/*
 * Makes a self-signed server certificate with a new P-256 key, loads such a pair into a TLS
 * context and computes the pin of a certificate's public key. The functions share no state:
 * certificates and keys pass between them as PEM text, parsed anew by each call. Generating and
 * pinning report failure through Result, configuring through false.
 */
#include "crypto/tls_certificate.hpp"

#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include "core/random.hpp"
#include "crypto/openssl_handles.hpp"

namespace meridel::platform {
namespace {

// Ten years of 365 days, 315,360,000 seconds, which fits even where long has 32 bits.
constexpr long kValiditySeconds = 10L * 365 * 24 * 60 * 60;

// Parses `value` in OpenSSL's configuration syntax. The certificate is its own issuer, so it fills
// both roles in the context. X509_add_ext stores a copy, so the extension made here is freed
// whether or not adding worked.
bool add_extension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// The data pointer leads into the BIO's own buffer, which has no terminating zero, so the text is
// copied by length while the BIO still lives.
std::string bio_text(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

Result<TlsCertificate> generate_tls_certificate() {
    EvpPkeyPtr key(EVP_EC_gen("P-256"));
    X509Ptr cert(X509_new());
    if (!key || !cert) return fail("certificate_failed", openssl_error());

    const Bytes serial_bytes = random_bytes(16);
    BignumPtr serial(
        BN_bin2bn(serial_bytes.data(), static_cast<int>(serial_bytes.size()), nullptr));
    // Sixteen bytes give bits 0 to 127. With the top one cleared the number stays positive in DER
    // without an extra zero byte: a first byte of 0xff becomes 0x7f.
    BN_clear_bit(serial.get(), 127);
    // This points into the certificate, which keeps ownership: entries added below change the
    // subject directly, and the name must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    const auto* common_name = reinterpret_cast<const unsigned char*>("127.0.0.1");
    const auto* organisation = reinterpret_cast<const unsigned char*>("Meridel local platform");
    // The order matters: the name is complete before it is copied as issuer, the public key is set
    // before the "hash" extension digests it, and signing comes last because the signature covers
    // everything before it. Version 2 encodes X.509 v3, which extensions require. Starting 60
    // seconds back tolerates a client clock slightly behind. X509_sign answers the signature's
    // length, so 0 means failure.
    if (X509_set_version(cert.get(), 2) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) ||
        !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds) ||
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, organisation, -1, -1, 0) != 1 ||
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0) != 1 ||
        X509_set_issuer_name(cert.get(), name) != 1 ||
        X509_set_pubkey(cert.get(), key.get()) != 1 ||
        !add_extension(cert.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !add_extension(cert.get(), NID_key_usage, "critical,digitalSignature") ||
        !add_extension(cert.get(), NID_ext_key_usage, "serverAuth") ||
        !add_extension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") ||
        !add_extension(cert.get(), NID_subject_key_identifier, "hash") ||
        X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
        return fail("certificate_failed", openssl_error());
    }

    // The key is written without a cipher or passphrase, so configure_tls_context can read it back
    // without asking for one.
    BioPtr cert_bio(BIO_new(BIO_s_mem()));
    BioPtr key_bio(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_X509(cert_bio.get(), cert.get()) != 1 ||
        PEM_write_bio_PrivateKey(key_bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1) {
        return fail("certificate_failed", openssl_error());
    }
    return TlsCertificate{bio_text(cert_bio.get()), bio_text(key_bio.get())};
}

bool configure_tls_context(SSL_CTX& context, const std::string& certificate_pem,
                           const std::string& private_key_pem) {
    // These BIOs read the strings in place, without copying, so both strings must stay unchanged
    // until parsing is done.
    BioPtr cert_bio(
        BIO_new_mem_buf(certificate_pem.data(), static_cast<int>(certificate_pem.size())));
    BioPtr key_bio(
        BIO_new_mem_buf(private_key_pem.data(), static_cast<int>(private_key_pem.size())));
    X509Ptr cert(PEM_read_bio_X509(cert_bio.get(), nullptr, nullptr, nullptr));
    EvpPkeyPtr key(PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr));
    SSL_CTX_set_options(&context, SSL_OP_NO_COMPRESSION |
                                      SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION |
                                      SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // The null checks come first, so a text that did not parse never reaches the context. The
    // cipher list governs TLS 1.2 only, and its ECDSA suites need an EC key like the generated
    // one. The context takes its own references, so the local handles may go. Options are already
    // set by now, so false leaves the context partly configured.
    return cert && key && SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1 &&
           SSL_CTX_set_cipher_list(&context,
                                   "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
                                   "ECDHE-ECDSA-CHACHA20-POLY1305") == 1 &&
           SSL_CTX_use_certificate(&context, cert.get()) == 1 &&
           SSL_CTX_use_PrivateKey(&context, key.get()) == 1 &&
           SSL_CTX_check_private_key(&context) == 1;
}

// The pin depends on the public key alone: a certificate reissued with the same key keeps its pin,
// while each generated certificate has a new key and so a new pin.
Result<std::string> spki_pin(const std::string& certificate_pem) {
    BioPtr bio(BIO_new_mem_buf(certificate_pem.data(), static_cast<int>(certificate_pem.size())));
    X509Ptr cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!cert) return fail("bad_certificate", "not a PEM certificate");
    // Starting from null makes i2d_X509_PUBKEY allocate the buffer, which is then ours to free.
    unsigned char* der = nullptr;
    const int size = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert.get()), &der);
    if (size <= 0) return fail("bad_certificate", openssl_error());
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(der, static_cast<std::size_t>(size), digest);
    OPENSSL_free(der);
    // For 32 digest bytes this is 4 * 11 + 1 = 45: 44 Base64 characters and the zero that
    // EVP_EncodeBlock appends but does not count.
    unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    const int length = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
    return std::string(reinterpret_cast<char*>(encoded), static_cast<std::size_t>(length));
}

}  // namespace meridel::platform
