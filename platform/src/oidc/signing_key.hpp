#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/result.hpp"
#include "crypto/rsa_key.hpp"

namespace meridel::platform::oidc {

/// The provider's RS256 key: signs ID and access tokens, published as the JSON Web Key Set.
class SigningKey {
  public:
    /// The key the data folder keeps (made there on the first start).
    explicit SigningKey(RsaKey key);
    static Result<SigningKey> from_private_pem(const std::string& pem);

    /// The RFC 7638 thumbprint of the public key.
    [[nodiscard]] const std::string& kid() const { return kid_; }
    /// {"keys": [the public key with alg RS256, use sig and the kid]}.
    [[nodiscard]] nlohmann::json key_set() const;

    /// A compact JWS (RS256) of `claims` with the header's "typ" set to `type`.
    [[nodiscard]] std::string sign(const nlohmann::json& claims, std::string_view type) const;
    /// The claims of a token this key signed with the header type `type`; nothing else.
    [[nodiscard]] Result<nlohmann::json> verify(std::string_view token,
                                                std::string_view type) const;

  private:
    RsaKey key_;
    std::string kid_;
};

}  // namespace meridel::platform::oidc
