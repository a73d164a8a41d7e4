/*
 * Issues the console's admin tokens and finds the operator behind one. The table holds only the
 * SHA-256 of a token, so a lookup hashes what the caller presents and the token itself can't be
 * read back. `last_used_at` carries the whole lifetime: issuing sets it, each accepted use moves
 * it on, and every lookup first deletes the rows that have been idle too long.
 */
#include "billing/admin_tokens.hpp"

#include "core/random.hpp"
#include "crypto/digest.hpp"

namespace meridel::platform {

// Writes through the caller's connection, so the row belongs to whatever unit of work the caller
// has open. The returned text is the only copy of the token.
std::string AdminTokens::issue(const Connection& connection, const std::string& operator_id) const {
    const std::string token = random_token();
    connection
        .prepare(
            "INSERT INTO admin_tokens (token_hash, operator_id, created_at, last_used_at) "
            "VALUES (?, ?, ?, ?)")
        .bind(1, sha256_hex(token))
        .bind(2, operator_id)
        .bind(3, clock_.now())
        .bind(4, clock_.now())
        .run();
    return token;
}

std::optional<std::string> AdminTokens::operator_of(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    const auto now = clock_.now();
    return db_.with([&](const Connection& connection) -> std::optional<std::string> {
        // Expired tokens go for good, so a later clock change cannot revive them.
        connection.prepare("DELETE FROM admin_tokens WHERE last_used_at <= ?")
            .bind(1, now - kAdminTokenIdleSeconds)
            .run();
        // No age test is needed here, because the delete above has already removed every row idle
        // for 28800 seconds or more.
        auto found =
            connection.prepare("SELECT operator_id FROM admin_tokens WHERE token_hash = ?");
        found.bind(1, sha256_hex(token));
        if (!found.step()) return std::nullopt;
        std::string operator_id = found.text(0);
        connection.prepare("UPDATE admin_tokens SET last_used_at = ? WHERE token_hash = ?")
            .bind(1, now)
            .bind(2, sha256_hex(token))
            .run();
        return operator_id;
    });
}

}  // namespace meridel::platform
