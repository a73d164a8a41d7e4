#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.hpp"

namespace meridel::platform::identity {

/// Time-based one-time passwords as authenticator apps make them: HMAC-SHA-1, 30-second steps,
/// six digits.
inline constexpr std::int64_t kTotpStepSeconds = 30;
inline constexpr int kTotpDigits = 6;

/// A new shared secret: 20 bytes (the HMAC-SHA-1 block's worth) from the cryptographic source.
Bytes new_totp_secret();

/// RFC 4648 base32 without padding, the form authenticator apps accept.
std::string base32_encode(ByteView bytes);
/// Accepts lower case, padding and spaces as people type them; nothing for any other character.
std::optional<Bytes> base32_decode(std::string_view text);

/// The step a moment falls in.
std::int64_t totp_step(std::int64_t unix_seconds);

/// The code of one counter value (RFC 4226): `digits` (6 to 9) long with leading zeros.
std::string hotp_code(ByteView key, std::uint64_t counter, int digits = kTotpDigits);

/// The code for a moment (RFC 6238).
std::string totp_code(ByteView key, std::int64_t unix_seconds, int digits = kTotpDigits);

/// The step whose code `code` is, looking one step either side of `unix_seconds`; nothing when
/// no step matches, when the code is not six digits, or when the matching step is not later than
/// `last_used_step` (a code, once accepted, is refused again, and so is any older one).
/// The caller stores the returned step as the new last used step.
std::optional<std::int64_t> verify_totp(ByteView key, std::string_view code,
                                        std::int64_t unix_seconds,
                                        std::optional<std::int64_t> last_used_step);

/// "otpauth://totp/ISSUER:ACCOUNT?secret=…&issuer=ISSUER&algorithm=SHA1&digits=6&period=30",
/// label and issuer percent-encoded.
std::string otpauth_uri(std::string_view issuer, std::string_view account,
                        std::string_view secret_base32);

}  // namespace meridel::platform::identity
