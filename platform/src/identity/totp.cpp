/*
 * Creates and checks the codes of authenticator apps. A moment becomes a step number, the step is
 * the counter fed to HMAC-SHA-1, and the result is cut down to a few decimal digits; checking
 * repeats this for three neighbouring steps. Base32 and the otpauth URI carry the secret to the
 * app. No state is kept here: the caller holds the secret and the last accepted step.
 */
#include "identity/totp.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

#include "core/random.hpp"
#include "crypto/openssl_handles.hpp"

namespace meridel::platform::identity {
namespace {

// A character's position is its value: A is 0, Z is 25, 2 is 26 and 7 is 31. The digits 0, 1, 8
// and 9 are absent, so decoding refuses them.
constexpr std::string_view kBase32Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr std::size_t kSecretBytes = 20;

// Nine digits is the most that fits: ten to the tenth overflows 32 bits.
std::uint32_t power_of_ten(int digits) {
    std::uint32_t value = 1;
    for (int i = 0; i < digits; ++i) value *= 10;
    return value;
}

bool is_unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percent_encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (is_unreserved(c)) {
            encoded += c;
        } else {
            // `char` may be signed; without the cast a byte such as 0xC3 could give a negative
            // index into kHex.
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

}  // namespace

Bytes new_totp_secret() { return random_bytes(kSecretBytes); }

std::string base32_encode(ByteView bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const auto byte : bytes) {
        // Old bits are shifted out at the top harmlessly, since at most 12 are still pending and
        // the mask picks five of them.
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5) {
            text += kBase32Alphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    // Leftover bits are padded with zeros on the right. The single byte 0x66 gives 01100 (M), then
    // 110 widened to 11000 (Y): "MY".
    if (bits > 0) text += kBase32Alphabet[(buffer << (5 - bits)) & 31];
    return text;
}

std::optional<Bytes> base32_decode(std::string_view text) {
    Bytes bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == ' ' || c == '=') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        const auto value = kBase32Alphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bytes.push_back(static_cast<std::uint8_t>((buffer >> (bits - 8)) & 0xFF));
            bits -= 8;
        }
    }
    // Fewer than eight leftover bits are dropped, so "MY" yields one byte from its ten bits. Empty
    // text yields empty bytes, not a failure.
    return bytes;
}

std::int64_t totp_step(std::int64_t unix_seconds) {
    // Floor division, so that moments before 1970 do not share step 0.
    const std::int64_t step = unix_seconds / kTotpStepSeconds;
    // Division rounds toward zero, so second -1 gives 0 with remainder -1 and is moved to step -1;
    // second -30 divides evenly and stays at -1.
    return unix_seconds % kTotpStepSeconds < 0 ? step - 1 : step;
}

std::string hotp_code(ByteView key, std::uint64_t counter, int digits) {
    std::array<unsigned char, 8> message{};
    // Writes the counter with its most significant byte first: counter 1 becomes seven zero bytes
    // and then 01.
    for (int i = 7; i >= 0; --i) {
        message[static_cast<std::size_t>(i)] = static_cast<unsigned char>(counter & 0xFF);
        counter >>= 8;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int mac_length = 0;
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), message.data(), message.size(),
              mac.data(), &mac_length) ||
        mac_length != 20) {
        throw std::runtime_error("HMAC-SHA-1 failed: " + openssl_error());
    }
    // Dynamic truncation (RFC 4226 section 5.3).
    const unsigned offset = mac[19] & 0x0F;
    // The offset is at most 15, so the last byte read is mac[18]. Masking the top bit keeps the
    // number within 31 bits.
    const std::uint32_t binary = (static_cast<std::uint32_t>(mac[offset] & 0x7F) << 24) |
                                 (static_cast<std::uint32_t>(mac[offset + 1]) << 16) |
                                 (static_cast<std::uint32_t>(mac[offset + 2]) << 8) |
                                 static_cast<std::uint32_t>(mac[offset + 3]);
    // The remainder loses leading zeros: 1000042 leaves 42, which is padded to "000042" for six
    // digits.
    std::string code = std::to_string(binary % power_of_ten(digits));
    return std::string(static_cast<std::size_t>(digits) - code.size(), '0') + code;
}

std::string totp_code(ByteView key, std::int64_t unix_seconds, int digits) {
    return hotp_code(key, static_cast<std::uint64_t>(totp_step(unix_seconds)), digits);
}

std::optional<std::int64_t> verify_totp(ByteView key, std::string_view code,
                                        std::int64_t unix_seconds,
                                        std::optional<std::int64_t> last_used_step) {
    // The comparison below reads six bytes of `code`, so the length must be settled first.
    if (code.size() != static_cast<std::size_t>(kTotpDigits)) return std::nullopt;
    for (const char c : code) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const std::int64_t now = totp_step(unix_seconds);
    std::optional<std::int64_t> matched;
    // Every candidate is computed and compared in constant time, so the answer's timing says
    // nothing about which step (if any) matched.
    for (std::int64_t step = now - 1; step <= now + 1; ++step) {
        const std::string expected = hotp_code(key, static_cast<std::uint64_t>(step));
        const bool fresh = !last_used_step || step > *last_used_step;
        // The comparison stands first so that && cannot skip it for a stale step or after a match.
        // If two steps share a code, the earliest fresh one is kept.
        if (CRYPTO_memcmp(expected.data(), code.data(), expected.size()) == 0 && fresh &&
            !matched) {
            matched = step;
        }
    }
    return matched;
}

std::string otpauth_uri(std::string_view issuer, std::string_view account,
                        std::string_view secret_base32) {
    // The secret goes in as it is because base32 characters need no encoding. A colon inside the
    // issuer becomes %3A, so the literal one remains the only separator.
    return "otpauth://totp/" + percent_encoded(issuer) + ":" + percent_encoded(account) +
           "?secret=" + std::string(secret_base32) + "&issuer=" + percent_encoded(issuer) +
           "&algorithm=SHA1&digits=" + std::to_string(kTotpDigits) +
           "&period=" + std::to_string(kTotpStepSeconds);
}

}  // namespace meridel::platform::identity
