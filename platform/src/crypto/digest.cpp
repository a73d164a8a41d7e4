/*
 * Hashes the text's bytes and spells each digest byte as two hex digits, high half first: 32 bytes
 * give 64 characters.
 */
#include "crypto/digest.hpp"

#include <openssl/sha.h>

namespace meridel::platform {

std::string sha256_hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace meridel::platform
