#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/bytes.hpp"
#include "core/result.hpp"
#include "crypto/openssl_handles.hpp"

namespace meridel::platform {

/// An RSA key pair used for RSA-OAEP with SHA-256 (also for the mask generation), no label.
class RsaKey {
  public:
    static Result<RsaKey> generate(int bits);
    static Result<RsaKey> from_private_pem(const std::string& pem);
    /// A public key from a JSON Web Key ("kty" RSA, "n", "e").
    static Result<RsaKey> from_public_jwk(const nlohmann::json& jwk);

    [[nodiscard]] std::string private_pem() const;
    /// The public half as a JSON Web Key for RSA-OAEP-256 encryption under `kid`.
    [[nodiscard]] nlohmann::json public_jwk(const std::string& kid) const;
    [[nodiscard]] std::size_t modulus_bytes() const;

    [[nodiscard]] Result<Bytes> oaep_encrypt(ByteView plain) const;
    [[nodiscard]] Result<Bytes> oaep_decrypt(ByteView wrapped) const;

    [[nodiscard]] EVP_PKEY* get() const { return key_.get(); }

  private:
    explicit RsaKey(EvpPkeyPtr key) : key_(std::move(key)) {}
    EvpPkeyPtr key_;
};

}  // namespace meridel::platform
