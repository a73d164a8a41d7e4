/*
 * Checks the form of PKCE texts and whether a verifier hashes to the challenge kept with a code.
 */
#include "oidc/pkce.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <string>

#include "core/base64url.hpp"

namespace meridel::platform::oidc {

bool is_pkce_text(std::string_view text) {
    return text.size() >= 43 && text.size() <= 128 && std::ranges::all_of(text, [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
           });
}

bool pkce_s256_matches(std::string_view verifier, std::string_view challenge) {
    if (!is_pkce_text(verifier) || !is_pkce_text(challenge)) return false;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    const std::string expected = base64url_encode(ByteView(digest, sizeof digest));
    // A digest is 32 bytes, 43 characters in base64url, so longer challenges cannot match. Lengths
    // are compared first because CRYPTO_memcmp reads that many bytes from both, in time
    // independent of their content.
    return expected.size() == challenge.size() &&
           CRYPTO_memcmp(expected.data(), challenge.data(), expected.size()) == 0;
}

}  // namespace meridel::platform::oidc
