/*
 * Converts between bytes and base64url text by regrouping bits: three bytes become four characters
 * of 6 bits, and back. Both directions rest on one alphabet, from which the decoder's lookup table
 * is computed at compile time, so the two cannot drift apart.
 */
#include "core/base64url.hpp"

#include <array>

namespace meridel::platform {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<int, 256> make_reverse() {
    std::array<int, 256> table{};
    // -1 marks bytes outside the alphabet; 0 would not do, as it is the value of 'A'.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr auto kReverse = make_reverse();

}  // namespace

std::string base64url_encode(ByteView bytes) {
    std::string text;
    // Rounds 4/3 of the size up: 1 byte gives 2 characters, 2 give 3, 3 give 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte fills 8 of the 12 bits in two characters; the low four stay zero.
    if (rest == 1) {
        const unsigned n = bytes[i] << 16;
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
    } else if (rest == 2) {
        const unsigned n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
    }
    return text;
}

std::optional<Bytes> base64url_decode(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = kReverse[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        // Only the low `bits` bits are still to be written; older ones may shift out at the top.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace meridel::platform
