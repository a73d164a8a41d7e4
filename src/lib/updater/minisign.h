#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// A minisign public key: the key id the signatures name and the Ed25519 key.
struct MinisignPublicKey {
    std::array<unsigned char, 8> key_id{};
    std::array<unsigned char, 32> key{};
};

// A minisign signature: over the file itself ("Ed", the legacy form) or over its BLAKE2b-512
// digest ("ED", pre-hashed), plus the trusted comment and the global signature that binds the
// comment to the signature.
struct MinisignSignature {
    bool prehashed = false;
    std::array<unsigned char, 8> key_id{};
    std::array<unsigned char, 64> signature{};
    std::string trusted_comment;
    std::array<unsigned char, 64> global_signature{};
};

// Accepts the key line ("RW…"), a whole public key file, or the Base64 text of such a file.
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text);

// Accepts a signature file's four lines, or the Base64 text of such a file.
Result<MinisignSignature> parse_minisign_signature(std::string_view text);

// Checks the signature over `data` and the global signature over the trusted comment, both with
// `key`; fails with the reason when anything does not hold.
Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const unsigned char> data);

// The key id as minisign prints it (16 upper-case hex digits).
std::string minisign_key_id_text(const std::array<unsigned char, 8>& key_id);

}  // namespace meridel::desktop
