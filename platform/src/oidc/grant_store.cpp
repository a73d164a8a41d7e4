/*
 * Reads and writes the rows behind authorization codes and refresh tokens, one SQL statement per
 * function, on a connection the caller supplies. The finders return a row whatever its expiry or
 * state, so judging it is left to the caller. A find and the mark that follows it are atomic only
 * when the caller runs both in one transaction. The family id ties a code to its refresh tokens.
 */
#include "oidc/grant_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::oidc {

// Placeholders are numbered by column, so the arguments must keep the order of the column list; a
// new code starts with redeemed = 0.
void insert_code(const Connection& connection, const std::string& code_hash, const CodeGrant& grant,
                 std::int64_t expires_at) {
    run(connection,
        "INSERT INTO oidc_codes (code_hash, family_id, client_id, redirect_uri, party_id, "
        "scope, nonce, code_challenge, auth_time, expires_at, redeemed) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0)",
        code_hash, grant.family_id, grant.client_id, grant.redirect_uri, grant.party_id,
        grant.scope, grant.nonce, grant.code_challenge, grant.auth_time, expires_at);
}

std::optional<StoredCode> find_code(const Connection& connection, const std::string& code_hash) {
    return first_row(
        connection,
        "SELECT family_id, client_id, redirect_uri, party_id, scope, nonce, code_challenge, "
        "auth_time, expires_at, redeemed FROM oidc_codes WHERE code_hash = ?1",
        [](const Statement& row) {
            // Columns are read by name, but the inner braces fill CodeGrant by position, so their
            // order must follow the struct and not the SELECT.
            return StoredCode{
                {row.text("client_id"), row.text("redirect_uri"), row.text("party_id"),
                 row.text("scope"), row.text("nonce"), row.text("code_challenge"),
                 row.integer("auth_time"), row.text("family_id")},
                row.integer("expires_at"),
                row.integer("redeemed") != 0};
        },
        code_hash);
}

// The row stays until purge_codes removes it, which lets find_code show that a code presented
// again was already redeemed.
void mark_code_redeemed(const Connection& connection, const std::string& code_hash) {
    run(connection, "UPDATE oidc_codes SET redeemed = 1 WHERE code_hash = ?1", code_hash);
}

// The bound is inclusive: with `before` 100, a code expiring at 100 goes and one expiring at 101
// stays.
void purge_codes(const Connection& connection, std::int64_t before) {
    run(connection, "DELETE FROM oidc_codes WHERE expires_at <= ?1", before);
}

void insert_refresh_token(const Connection& connection, const std::string& token_hash,
                          const RefreshGrant& grant, std::int64_t expires_at) {
    run(connection,
        "INSERT INTO oidc_refresh_tokens (token_hash, family_id, client_id, party_id, scope, "
        "auth_time, expires_at, state) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'active')",
        token_hash, grant.family_id, grant.client_id, grant.party_id, grant.scope, grant.auth_time,
        expires_at);
}

std::optional<StoredRefreshToken> find_refresh_token(const Connection& connection,
                                                     const std::string& token_hash) {
    return first_row(
        connection,
        "SELECT family_id, client_id, party_id, scope, auth_time, expires_at, state "
        "FROM oidc_refresh_tokens WHERE token_hash = ?1",
        [](const Statement& row) {
            return StoredRefreshToken{
                {row.text("client_id"), row.text("party_id"), row.text("scope"),
                 row.integer("auth_time"), row.text("family_id")},
                row.integer("expires_at"),
                row.text("state")};
        },
        token_hash);
}

// The hash alone selects the row, whatever its current state, and the row is kept so that a later
// use can be told from an unknown token.
void mark_refresh_token_rotated(const Connection& connection, const std::string& token_hash) {
    run(connection, "UPDATE oidc_refresh_tokens SET state = 'rotated' WHERE token_hash = ?1",
        token_hash);
}

// This covers rows in every state, rotated ones included, but leaves the family's row in
// oidc_codes alone.
void revoke_family(const Connection& connection, const std::string& family_id) {
    run(connection, "UPDATE oidc_refresh_tokens SET state = 'revoked' WHERE family_id = ?1",
        family_id);
}

void purge_refresh_tokens(const Connection& connection, std::int64_t before) {
    run(connection, "DELETE FROM oidc_refresh_tokens WHERE expires_at <= ?1", before);
}

}  // namespace meridel::platform::oidc
