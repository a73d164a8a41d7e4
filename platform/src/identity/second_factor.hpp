#pragma once

#include <httplib.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "envelope/key_ring.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// The issuer authenticator apps list the entry under.
inline constexpr std::string_view kTotpIssuer = "ZeruZO";
/// Setups within this long answer the same pending secret, so a page that reads the state again
/// while the person scans the code does not replace the secret being scanned.
inline constexpr std::int64_t kPendingSecretReuseSeconds = 10 * 60;

/// The factor's state for the party's own session: enrolled, or a pending secret with its QR code.
Reply mfa_setup(const Services& services, const std::string& session_party,
                const std::string& party_id);
/// Turns the factor on when `code` is current for the stored pending secret, and ends every
/// session of the party but the one of `request`: a session opened with the password alone must
/// not outlive the factor's arrival.
Reply mfa_verify(const Services& services, const std::string& session_party,
                 const std::string& party_id, const std::string& code,
                 const httplib::Request& request);
/// Turns the factor off and forgets its secrets.
Reply mfa_disable(const Services& services, const std::string& session_party,
                  const std::string& party_id);

/// Whether signing in as the party needs its second factor besides the password.
bool second_factor_enabled(Database& db, const std::string& party_id);

/// Whether the party turned its second factor on after `moment`: whatever a sign-in at that
/// moment gave (a refresh token) was given without a code, and ends.
bool second_factor_enabled_after(const Connection& connection, const std::string& party_id,
                                 std::int64_t moment);

/// Accepts `code` for the party's enabled factor, once: the code's step is kept, so the same code
/// and every older one are refused afterwards.
bool accept_second_factor_code(Database& db, const Clock& clock, const KeyRing& keys,
                               const std::string& party_id, std::string_view code);

}  // namespace meridel::platform::identity
