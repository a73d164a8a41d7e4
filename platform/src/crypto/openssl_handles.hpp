/*
 * Ties OpenSSL objects to `std::unique_ptr` through stateless deleters, so that each is released
 * by its matching free function on every return path. A handle takes over the pointer it is given
 * and must be its only owner. An empty handle calls no deleter, so a failed creation can be
 * wrapped first and tested afterwards.
 */
#pragma once

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace meridel::platform {

struct EvpPkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct EvpPkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct EvpCipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
// `BIO_free_all` releases a whole chain of BIOs, not just its head.
struct BioFree {
    void operator()(BIO* bio) const { BIO_free_all(bio); }
};
struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BignumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};

using EvpPkeyPtr = std::unique_ptr<EVP_PKEY, EvpPkeyFree>;
using EvpPkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, EvpPkeyCtxFree>;
using EvpCipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, EvpCipherCtxFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;
using X509Ptr = std::unique_ptr<X509, X509Free>;
using BignumPtr = std::unique_ptr<BIGNUM, BignumFree>;

/// The text of OpenSSL's most recent error (and clears its queue).
std::string openssl_error();

}  // namespace meridel::platform
