#pragma once

#include <string_view>

namespace meridel::platform::oidc {

/// A code challenge or verifier: 43 to 128 characters of A–Z, a–z, 0–9, "-", ".", "_", "~".
bool is_pkce_text(std::string_view text);

/// True when the base64url SHA-256 of `verifier` is `challenge` (method S256).
bool pkce_s256_matches(std::string_view verifier, std::string_view challenge);

}  // namespace meridel::platform::oidc
