#include "oidc/grant_store.hpp"

namespace meridel::platform::oidc {

void insert_code(const Connection& connection, const std::string& code_hash,
                 const CodeGrant& grant, std::int64_t expires_at) {
    connection
        .prepare(
            "INSERT INTO oidc_codes (code_hash, family_id, client_id, redirect_uri, party_id, "
            "scope, nonce, code_challenge, auth_time, expires_at, redeemed) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0)")
        .bind(1, code_hash)
        .bind(2, grant.family_id)
        .bind(3, grant.client_id)
        .bind(4, grant.redirect_uri)
        .bind(5, grant.party_id)
        .bind(6, grant.scope)
        .bind(7, grant.nonce)
        .bind(8, grant.code_challenge)
        .bind(9, grant.auth_time)
        .bind(10, expires_at)
        .run();
}

std::optional<StoredCode> find_code(const Connection& connection, const std::string& code_hash) {
    auto row = connection.prepare(
        "SELECT family_id, client_id, redirect_uri, party_id, scope, nonce, code_challenge, "
        "auth_time, expires_at, redeemed FROM oidc_codes WHERE code_hash = ?1");
    row.bind(1, code_hash);
    if (!row.step()) return std::nullopt;
    return StoredCode{{row.text("client_id"), row.text("redirect_uri"), row.text("party_id"),
                       row.text("scope"), row.text("nonce"), row.text("code_challenge"),
                       row.integer("auth_time"), row.text("family_id")},
                      row.integer("expires_at"),
                      row.integer("redeemed") != 0};
}

void mark_code_redeemed(const Connection& connection, const std::string& code_hash) {
    connection.prepare("UPDATE oidc_codes SET redeemed = 1 WHERE code_hash = ?1")
        .bind(1, code_hash)
        .run();
}

void purge_codes(const Connection& connection, std::int64_t before) {
    connection.prepare("DELETE FROM oidc_codes WHERE expires_at <= ?1").bind(1, before).run();
}

void insert_refresh_token(const Connection& connection, const std::string& token_hash,
                          const RefreshGrant& grant, std::int64_t expires_at) {
    connection
        .prepare(
            "INSERT INTO oidc_refresh_tokens (token_hash, family_id, client_id, party_id, scope, "
            "auth_time, expires_at, state) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'active')")
        .bind(1, token_hash)
        .bind(2, grant.family_id)
        .bind(3, grant.client_id)
        .bind(4, grant.party_id)
        .bind(5, grant.scope)
        .bind(6, grant.auth_time)
        .bind(7, expires_at)
        .run();
}

std::optional<StoredRefreshToken> find_refresh_token(const Connection& connection,
                                                     const std::string& token_hash) {
    auto row = connection.prepare(
        "SELECT family_id, client_id, party_id, scope, auth_time, expires_at, state "
        "FROM oidc_refresh_tokens WHERE token_hash = ?1");
    row.bind(1, token_hash);
    if (!row.step()) return std::nullopt;
    return StoredRefreshToken{{row.text("client_id"), row.text("party_id"), row.text("scope"),
                               row.integer("auth_time"), row.text("family_id")},
                              row.integer("expires_at"),
                              row.text("state")};
}

void mark_refresh_token_rotated(const Connection& connection, const std::string& token_hash) {
    connection.prepare("UPDATE oidc_refresh_tokens SET state = 'rotated' WHERE token_hash = ?1")
        .bind(1, token_hash)
        .run();
}

void revoke_family(const Connection& connection, const std::string& family_id) {
    connection.prepare("UPDATE oidc_refresh_tokens SET state = 'revoked' WHERE family_id = ?1")
        .bind(1, family_id)
        .run();
}

void purge_refresh_tokens(const Connection& connection, std::int64_t before) {
    connection.prepare("DELETE FROM oidc_refresh_tokens WHERE expires_at <= ?1")
        .bind(1, before)
        .run();
}

}  // namespace meridel::platform::oidc
