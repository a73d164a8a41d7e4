#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::oidc {

/// How long a code and a refresh token live.
inline constexpr std::int64_t kCodeLifetime = 60;
inline constexpr std::int64_t kRefreshLifetime = 30 * 24 * 3600;

/// What an authorization code stands for. Codes themselves are kept only as their SHA-256.
struct CodeGrant {
    std::string client_id;
    std::string redirect_uri;
    std::string party_id;
    std::string scope;
    std::string nonce;
    std::string code_challenge;
    std::int64_t auth_time = 0;
    /// Every refresh token that descends from one code shares this id.
    std::string family_id;
};

struct StoredCode {
    CodeGrant grant;
    std::int64_t expires_at = 0;
    bool redeemed = false;
};

/// What a refresh token stands for.
struct RefreshGrant {
    std::string client_id;
    std::string party_id;
    std::string scope;
    std::int64_t auth_time = 0;
    std::string family_id;
};

struct StoredRefreshToken {
    RefreshGrant grant;
    std::int64_t expires_at = 0;
    /// "active", "rotated" or "revoked".
    std::string state;
};

// Authorization codes (`oidc_codes`), by the SHA-256 of the code.
void insert_code(const Connection& connection, const std::string& code_hash, const CodeGrant& grant,
                 std::int64_t expires_at);
std::optional<StoredCode> find_code(const Connection& connection, const std::string& code_hash);
void mark_code_redeemed(const Connection& connection, const std::string& code_hash);
/// Codes that expired before `before`: a replay of them can no longer arrive.
void purge_codes(const Connection& connection, std::int64_t before);

// Refresh tokens (`oidc_refresh_tokens`), by the SHA-256 of the token.
void insert_refresh_token(const Connection& connection, const std::string& token_hash,
                          const RefreshGrant& grant, std::int64_t expires_at);
std::optional<StoredRefreshToken> find_refresh_token(const Connection& connection,
                                                     const std::string& token_hash);
void mark_refresh_token_rotated(const Connection& connection, const std::string& token_hash);
/// Every refresh token of the family can no longer be used.
void revoke_family(const Connection& connection, const std::string& family_id);
/// Refresh tokens that expired before `before`.
void purge_refresh_tokens(const Connection& connection, std::int64_t before);

}  // namespace meridel::platform::oidc
