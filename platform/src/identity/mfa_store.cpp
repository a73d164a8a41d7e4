/*
 * Reads and writes the second-factor row, one per party, with SQL run on a connection the caller
 * supplies, so that several calls can share one transaction. Setup stores a pending secret,
 * confirmation moves it into the active column, and later sign-ins record the step of the code
 * they used. Secrets pass through as given; sealing and opening them is left to the callers.
 */
#include "identity/mfa_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::identity {

std::optional<MfaFactorRow> find_mfa_factor(const Connection& connection,
                                            const std::string& party_id) {
    return first_row(
        connection,
        "SELECT pending_secret, pending_created_at, secret, enabled, last_used_step, enabled_at "
        "FROM mfa_factors WHERE party_id = ?",
        [](const Statement& row) {
            return MfaFactorRow{row.optional_text("pending_secret"),
                                row.optional_integer("pending_created_at"),
                                row.optional_text("secret"),
                                row.integer("enabled") != 0,
                                row.optional_integer("last_used_step"),
                                row.optional_integer("enabled_at")};
        },
        party_id);
}

void store_pending_secret(const Connection& connection, const std::string& party_id,
                          const std::string& sealed_secret, std::int64_t now) {
    // On an existing row only the pending columns and the update time change, so an active secret
    // keeps working while a new one waits. A second setup replaces the earlier pending secret.
    run(connection,
        "INSERT INTO mfa_factors (party_id, pending_secret, pending_created_at, updated_at) "
        "VALUES (?, ?, ?, ?) ON CONFLICT (party_id) DO UPDATE SET "
        "pending_secret = excluded.pending_secret, "
        "pending_created_at = excluded.pending_created_at, updated_at = excluded.updated_at",
        party_id, sealed_secret, now, now);
}

void enable_pending_secret(const Connection& connection, const std::string& party_id,
                           std::int64_t used_step, std::int64_t now) {
    // The right-hand sides of an SQL UPDATE read the old row, so `secret` gets the pending value
    // although the same statement clears it. Without a pending secret the WHERE clause matches
    // nothing, which keeps a factor from being enabled with a null secret.
    run(connection,
        "UPDATE mfa_factors SET secret = pending_secret, enabled = 1, pending_secret = NULL, "
        "pending_created_at = NULL, last_used_step = ?, enabled_at = ?, updated_at = ? "
        "WHERE party_id = ? AND pending_secret IS NOT NULL",
        used_step, now, now, party_id);
}

void store_last_used_step(const Connection& connection, const std::string& party_id,
                          std::int64_t step, std::int64_t now) {
    run(connection, "UPDATE mfa_factors SET last_used_step = ?, updated_at = ? WHERE party_id = ?",
        step, now, party_id);
}

void delete_mfa_factor(const Connection& connection, const std::string& party_id) {
    run(connection, "DELETE FROM mfa_factors WHERE party_id = ?", party_id);
}

}  // namespace meridel::platform::identity
