#include "identity/mfa_store.hpp"

namespace meridel::platform::identity {
namespace {

std::optional<std::int64_t> optional_integer(const Statement& row, std::string_view column) {
    // Integer columns come back as their decimal text, NULL as nothing.
    const auto text = row.optional_text(column);
    if (!text) return std::nullopt;
    return row.integer(column);
}

}  // namespace

std::optional<MfaFactorRow> find_mfa_factor(const Connection& connection,
                                            const std::string& party_id) {
    auto row = connection.prepare(
        "SELECT pending_secret, pending_created_at, secret, enabled, last_used_step "
        "FROM mfa_factors WHERE party_id = ?");
    row.bind(1, party_id);
    if (!row.step()) return std::nullopt;
    return MfaFactorRow{row.optional_text("pending_secret"),
                        optional_integer(row, "pending_created_at"), row.optional_text("secret"),
                        row.integer("enabled") != 0, optional_integer(row, "last_used_step")};
}

void store_pending_secret(const Connection& connection, const std::string& party_id,
                          const std::string& sealed_secret, std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO mfa_factors (party_id, pending_secret, pending_created_at, updated_at) "
            "VALUES (?, ?, ?, ?) ON CONFLICT (party_id) DO UPDATE SET "
            "pending_secret = excluded.pending_secret, "
            "pending_created_at = excluded.pending_created_at, updated_at = excluded.updated_at")
        .bind(1, party_id)
        .bind(2, sealed_secret)
        .bind(3, now)
        .bind(4, now)
        .run();
}

void enable_pending_secret(const Connection& connection, const std::string& party_id,
                           std::int64_t used_step, std::int64_t now) {
    connection
        .prepare(
            "UPDATE mfa_factors SET secret = pending_secret, enabled = 1, pending_secret = NULL, "
            "pending_created_at = NULL, last_used_step = ?, updated_at = ? "
            "WHERE party_id = ? AND pending_secret IS NOT NULL")
        .bind(1, used_step)
        .bind(2, now)
        .bind(3, party_id)
        .run();
}

void store_last_used_step(const Connection& connection, const std::string& party_id,
                          std::int64_t step, std::int64_t now) {
    connection.prepare("UPDATE mfa_factors SET last_used_step = ?, updated_at = ? WHERE party_id = ?")
        .bind(1, step)
        .bind(2, now)
        .bind(3, party_id)
        .run();
}

void delete_mfa_factor(const Connection& connection, const std::string& party_id) {
    connection.prepare("DELETE FROM mfa_factors WHERE party_id = ?").bind(1, party_id).run();
}

}  // namespace meridel::platform::identity
