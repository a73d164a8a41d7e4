#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::identity {

/// A party's second factor as kept: both secrets sealed (see `factor_seal.hpp`).
struct MfaFactorRow {
    std::optional<std::string> pending_secret;
    std::optional<std::int64_t> pending_created_at;
    std::optional<std::string> secret;
    bool enabled = false;
    std::optional<std::int64_t> last_used_step;
    /// None for a factor turned on before this was kept.
    std::optional<std::int64_t> enabled_at;
};

std::optional<MfaFactorRow> find_mfa_factor(const Connection& connection,
                                            const std::string& party_id);

/// Keeps `sealed_secret` as the party's pending secret (made now), leaving an enabled factor on.
void store_pending_secret(const Connection& connection, const std::string& party_id,
                          const std::string& sealed_secret, std::int64_t now);

/// Turns the factor on with the pending secret, which stops being pending; `used_step` is the
/// step of the code that confirmed it.
void enable_pending_secret(const Connection& connection, const std::string& party_id,
                           std::int64_t used_step, std::int64_t now);

void store_last_used_step(const Connection& connection, const std::string& party_id,
                          std::int64_t step, std::int64_t now);

/// Forgets the party's factor, pending or enabled.
void delete_mfa_factor(const Connection& connection, const std::string& party_id);

}  // namespace meridel::platform::identity
