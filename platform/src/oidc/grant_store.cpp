#include "oidc/grant_store.hpp"

#include "core/random.hpp"
#include "crypto/digest.hpp"

namespace meridel::platform::oidc {
namespace {

void revoke_family(const Connection& connection, const std::string& family_id) {
    connection.prepare("UPDATE oidc_refresh_tokens SET state = 'revoked' WHERE family_id = ?1")
        .bind(1, family_id)
        .run();
}

std::string insert_refresh_token(const Connection& connection, const RefreshGrant& grant,
                                 std::int64_t expires_at) {
    std::string token = random_token();
    connection
        .prepare(
            "INSERT INTO oidc_refresh_tokens (token_hash, family_id, client_id, party_id, scope, "
            "auth_time, expires_at, state) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'active')")
        .bind(1, sha256_hex(token))
        .bind(2, grant.family_id)
        .bind(3, grant.client_id)
        .bind(4, grant.party_id)
        .bind(5, grant.scope)
        .bind(6, grant.auth_time)
        .bind(7, expires_at)
        .run();
    return token;
}

}  // namespace

std::string GrantStore::issue_code(CodeGrant grant) {
    std::string code = random_token();
    grant.family_id = random_id("fam_");
    db_.with([&](const Connection& connection) {
        // Spent codes are kept only while a replay of them could still arrive.
        connection.prepare("DELETE FROM oidc_codes WHERE expires_at <= ?1")
            .bind(1, clock_.now() - kCodeLifetime)
            .run();
        connection
            .prepare(
                "INSERT INTO oidc_codes (code_hash, family_id, client_id, redirect_uri, party_id, "
                "scope, nonce, code_challenge, auth_time, expires_at, redeemed) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0)")
            .bind(1, sha256_hex(code))
            .bind(2, grant.family_id)
            .bind(3, grant.client_id)
            .bind(4, grant.redirect_uri)
            .bind(5, grant.party_id)
            .bind(6, grant.scope)
            .bind(7, grant.nonce)
            .bind(8, grant.code_challenge)
            .bind(9, grant.auth_time)
            .bind(10, clock_.now() + kCodeLifetime)
            .run();
    });
    return code;
}

std::optional<CodeGrant> GrantStore::redeem_code(std::string_view code) {
    const auto now = clock_.now();
    return db_.transaction([&](const Connection& connection) -> std::optional<CodeGrant> {
        const std::string hash = sha256_hex(code);
        auto row = connection.prepare(
            "SELECT family_id, client_id, redirect_uri, party_id, scope, nonce, code_challenge, "
            "auth_time, expires_at, redeemed FROM oidc_codes WHERE code_hash = ?1");
        row.bind(1, hash);
        if (!row.step()) return std::nullopt;
        CodeGrant grant{row.text(1), row.text(2), row.text(3),    row.text(4),
                        row.text(5), row.text(6), row.integer(7), row.text(0)};
        if (row.integer(9) != 0) {
            revoke_family(connection, grant.family_id);
            return std::nullopt;
        }
        connection.prepare("UPDATE oidc_codes SET redeemed = 1 WHERE code_hash = ?1")
            .bind(1, hash)
            .run();
        if (row.integer(8) <= now) return std::nullopt;
        return grant;
    });
}

std::string GrantStore::issue_refresh_token(const RefreshGrant& grant) {
    return db_.with([&](const Connection& connection) {
        return insert_refresh_token(connection, grant, clock_.now() + kRefreshLifetime);
    });
}

std::optional<std::pair<RefreshGrant, std::string>> GrantStore::rotate_refresh_token(
    std::string_view token, std::string_view client_id) {
    const auto now = clock_.now();
    return db_.transaction(
        [&](const Connection& connection) -> std::optional<std::pair<RefreshGrant, std::string>> {
            const std::string hash = sha256_hex(token);
            auto row = connection.prepare(
                "SELECT family_id, client_id, party_id, scope, auth_time, expires_at, state "
                "FROM oidc_refresh_tokens WHERE token_hash = ?1");
            row.bind(1, hash);
            if (!row.step()) return std::nullopt;
            RefreshGrant grant{row.text(1), row.text(2), row.text(3), row.integer(4), row.text(0)};
            const std::string state = row.text(6);
            if (state == "rotated") {
                revoke_family(connection, grant.family_id);
                return std::nullopt;
            }
            if (state != "active" || row.integer(5) <= now || grant.client_id != client_id) {
                return std::nullopt;
            }
            connection
                .prepare("UPDATE oidc_refresh_tokens SET state = 'rotated' WHERE token_hash = ?1")
                .bind(1, hash)
                .run();
            auto next = insert_refresh_token(connection, grant, now + kRefreshLifetime);
            return std::pair{std::move(grant), std::move(next)};
        });
}

}  // namespace meridel::platform::oidc
