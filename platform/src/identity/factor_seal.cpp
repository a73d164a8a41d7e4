/*
 * Encrypts second-factor secrets with AES-GCM for storage and opens them again. The constructor
 * derives the key once from the published private key; sealing writes the format, the key id and
 * the encoded bytes, joined by dots. Opening accepts only a text with the same format and key id
 * before it tries to decrypt.
 */
#include "identity/factor_seal.hpp"

#include <openssl/evp.h>

#include <stdexcept>

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "crypto/aes_gcm.hpp"

namespace meridel::platform::identity {
namespace {

constexpr std::string_view kFormat = "v1";
// Names what the derived key is for, so it can never equal a key derived for another purpose.
constexpr std::string_view kPurpose = "meridel second-factor secrets at rest v1";

Bytes hmac_sha256(ByteView key, ByteView message) {
    Bytes out(32);
    std::size_t written = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                   message.data(), message.size(), out.data(), out.size(), &written) ||
        written != out.size()) {
        throw std::runtime_error("HMAC-SHA-256 failed");
    }
    return out;
}

/// HKDF-SHA-256 (RFC 5869) of one block: 32 bytes for `info` from the secret `input`.
Bytes hkdf_sha256(ByteView input, std::string_view info) {
    const Bytes salt(32, 0);
    const Bytes pseudo_random_key = hmac_sha256(salt, input);
    Bytes message = to_bytes(info);
    // The block counter of HKDF's expansion; 32 bytes are one SHA-256 output, so no second block
    // follows.
    message.push_back(0x01);
    return hmac_sha256(pseudo_random_key, message);
}

}  // namespace

// The PEM text itself is the input, so a published key with different text makes earlier sealed
// values impossible to open.
FactorSeal::FactorSeal(const KeyRing& keys)
    : kid_(keys.published_kid()),
      key_(hkdf_sha256(to_bytes(keys.published().private_pem()), kPurpose)) {}

std::string FactorSeal::seal(ByteView secret) const {
    // GCM must not repeat an IV under one key, so each call draws a new one and stores it in front
    // of the ciphertext.
    Bytes sealed = random_bytes(kIvBytes);
    auto ciphertext = aes_gcm_encrypt(key_, sealed, secret);
    if (!ciphertext) throw std::runtime_error("sealing a second-factor secret failed");
    sealed.insert(sealed.end(), ciphertext->begin(), ciphertext->end());
    return std::string(kFormat) + "." + kid_ + "." + base64url_encode(sealed);
}

std::optional<Bytes> FactorSeal::open(std::string_view sealed) const {
    const std::string prefix = std::string(kFormat) + "." + kid_ + ".";
    if (!sealed.starts_with(prefix)) return std::nullopt;
    const auto bytes = base64url_decode(sealed.substr(prefix.size()));
    // Guarantees that the split below stays in bounds; exactly IV plus tag is an empty secret.
    if (!bytes || bytes->size() < kIvBytes + kTagBytes) return std::nullopt;
    const ByteView all(*bytes);
    auto secret = aes_gcm_decrypt(key_, all.first(kIvBytes), all.subspan(kIvBytes));
    if (!secret) return std::nullopt;
    return std::move(secret).value();
}

}  // namespace meridel::platform::identity
