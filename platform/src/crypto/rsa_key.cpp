/*
 * Holds an RSA key and uses it to wrap and unwrap short secrets with OAEP. A key is generated,
 * read from private PEM or rebuilt from a public JSON Web Key, and can be written out again in the
 * latter two forms. Both OAEP directions get their settings from `oaep_context`, so they always
 * match. Failures come back as values, with OpenSSL's error queue emptied where its text is read
 * or dropped.
 */
#include "crypto/rsa_key.hpp"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "core/base64url.hpp"

namespace meridel::platform {
namespace {

struct ParamBldFree {
    void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};

// The big-endian bytes of one key number, without leading zeros, as a JSON Web Key needs them: the
// exponent 65537 gives 01 00 01, which encodes to "AQAB". Empty when the key has no such number.
Bytes bignum_bytes(EVP_PKEY* key, const char* name) {
    BIGNUM* raw = nullptr;
    // With `raw` null, OpenSSL allocates the number and the caller must free it, hence the handle
    // below.
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return {};
    BignumPtr number(raw);
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number.get())));
    BN_bn2bin(number.get(), bytes.data());
    return bytes;
}

// Null when any step fails; the callers then read or clear the error queue.
EvpPkeyCtxPtr oaep_context(EVP_PKEY* key, bool decrypt) {
    EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx) return nullptr;
    const int started =
        decrypt ? EVP_PKEY_decrypt_init(ctx.get()) : EVP_PKEY_encrypt_init(ctx.get());
    // OAEP uses SHA-1 unless told otherwise. Both digests must be SHA-256 to agree with the
    // "RSA-OAEP-256" that `public_jwk` announces.
    if (started != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) != 1) {
        return nullptr;
    }
    return ctx;
}

}  // namespace

Result<RsaKey> RsaKey::generate(int bits) {
    EvpPkeyPtr key(EVP_RSA_gen(static_cast<unsigned>(bits)));
    if (!key) return fail("key_generation", openssl_error());
    return RsaKey(std::move(key));
}

Result<RsaKey> RsaKey::from_private_pem(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EvpPkeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    // PEM can hold other kinds of key, such as elliptic curve ones, which parse well but are
    // refused here.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        return fail("bad_key", "not an RSA private key in PEM form");
    }
    return RsaKey(std::move(key));
}

Result<RsaKey> RsaKey::from_public_jwk(const nlohmann::json& jwk) {
    // `is_object` comes first because `value` throws on any other JSON type.
    if (!jwk.is_object() || jwk.value("kty", "") != "RSA" || !jwk.contains("n") ||
        !jwk.contains("e") || !jwk["n"].is_string() || !jwk["e"].is_string()) {
        return fail("bad_key", "not an RSA JSON Web Key");
    }
    const auto n = base64url_decode(jwk["n"].get<std::string>());
    const auto e = base64url_decode(jwk["e"].get<std::string>());
    if (!n || !e || n->empty() || e->empty()) return fail("bad_key", "bad modulus or exponent");
    BignumPtr modulus(BN_bin2bn(n->data(), static_cast<int>(n->size()), nullptr));
    BignumPtr exponent(BN_bin2bn(e->data(), static_cast<int>(e->size()), nullptr));
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
    // The builder refers to the numbers without copying them, so `modulus` and `exponent` must
    // live until `OSSL_PARAM_BLD_to_param` has run.
    OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
    EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return fail("bad_key", openssl_error());
    }
    // A key made this way has no private half: it can wrap but not unwrap.
    return RsaKey(EvpPkeyPtr(raw));
}

std::string RsaKey::private_pem() const {
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the BIO's own buffer, so the text is copied out before `bio` is released.
    return std::string(data, static_cast<std::size_t>(size));
}

// Only modulus and exponent are read from the key, so the result has no private part even when the
// key does.
nlohmann::json RsaKey::public_jwk(const std::string& kid) const {
    return {{"kty", "RSA"},
            {"n", base64url_encode(bignum_bytes(key_.get(), OSSL_PKEY_PARAM_RSA_N))},
            {"e", base64url_encode(bignum_bytes(key_.get(), OSSL_PKEY_PARAM_RSA_E))},
            {"alg", "RSA-OAEP-256"},
            {"use", "enc"},
            {"kid", kid}};
}

// Also the length of each wrapped text: 256 bytes for a 2048-bit key.
std::size_t RsaKey::modulus_bytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()));
}

// OAEP with SHA-256 takes up 66 bytes of the modulus length, so a 2048-bit key wraps at most 190
// bytes; longer input fails.
Result<Bytes> RsaKey::oaep_encrypt(ByteView plain) const {
    auto ctx = oaep_context(key_.get(), false);
    std::size_t size = 0;
    // With no output buffer, the call only reports the size to allocate.
    if (!ctx || EVP_PKEY_encrypt(ctx.get(), nullptr, &size, plain.data(), plain.size()) != 1) {
        return fail("encrypt_failed", openssl_error());
    }
    Bytes wrapped(size);
    if (EVP_PKEY_encrypt(ctx.get(), wrapped.data(), &size, plain.data(), plain.size()) != 1) {
        return fail("encrypt_failed", openssl_error());
    }
    wrapped.resize(size);
    return wrapped;
}

Result<Bytes> RsaKey::oaep_decrypt(ByteView wrapped) const {
    auto ctx = oaep_context(key_.get(), true);
    std::size_t size = 0;
    if (!ctx || EVP_PKEY_decrypt(ctx.get(), nullptr, &size, wrapped.data(), wrapped.size()) != 1) {
        openssl_error();
        return fail("decrypt_failed", "the content key cannot be unwrapped");
    }
    // The reported size is an upper bound. The second call sets the true one, so for a 32-byte
    // content key the buffer shrinks to 32 below.
    Bytes plain(size);
    if (EVP_PKEY_decrypt(ctx.get(), plain.data(), &size, wrapped.data(), wrapped.size()) != 1) {
        // The same answer as for a failed set-up; OpenSSL's own reason is dropped and not passed
        // on.
        openssl_error();
        return fail("decrypt_failed", "the content key cannot be unwrapped");
    }
    plain.resize(size);
    return plain;
}

}  // namespace meridel::platform
