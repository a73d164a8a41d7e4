/*
 * Draws bytes, tokens, digits, handles and record identifiers from libsodium's random source. The
 * textual values pick characters from an alphabet or spell random bytes in hex, and both ways
 * start the library before the first draw.
 */
#include "core/random.hpp"

#include <sodium.h>

#include <string_view>

namespace meridel::platform {
namespace {

std::string random_from_alphabet(std::string_view alphabet, std::size_t count) {
    start_sodium();
    std::string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // `randombytes_uniform` avoids the bias of a plain remainder: 256 is 4 * 62 + 8, so a byte
        // modulo 62 would favour the first 8 characters.
        text += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    }
    return text;
}

}  // namespace

// A static local is initialised once, and threads arriving meanwhile wait until that is done.
void start_sodium() { [[maybe_unused]] static const int started = sodium_init(); }

Bytes random_bytes(std::size_t count) {
    start_sodium();
    Bytes bytes(count);
    // An empty vector may hold no buffer at all, and libsodium takes none.
    if (count > 0) randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string random_token() {
    // 43 characters of a 64-letter alphabet: 258 bits.
    return random_from_alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_",
                                43);
}

std::string random_digits(std::size_t count) { return random_from_alphabet("0123456789", count); }

std::string random_handle() {
    return random_from_alphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                                32);
}

std::string random_id(std::string_view prefix) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string id(prefix);
    for (const auto byte : random_bytes(16)) {
        id += kHex[byte >> 4];
        id += kHex[byte & 15];
    }
    return id;
}

}  // namespace meridel::platform
