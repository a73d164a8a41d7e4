#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform::oidc {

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

/// What a refresh token stands for.
struct RefreshGrant {
    std::string client_id;
    std::string party_id;
    std::string scope;
    std::int64_t auth_time = 0;
    std::string family_id;
};

/// Authorization codes and refresh tokens in the platform database.
class GrantStore {
  public:
    static constexpr std::int64_t kCodeLifetime = 60;
    static constexpr std::int64_t kRefreshLifetime = 30 * 24 * 3600;

    GrantStore(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

    /// Stores the grant (its family id is made here) and returns the one-time code.
    std::string issue_code(CodeGrant grant);
    /// The grant of a live code, which is used up by this call whatever the caller then decides.
    /// A code presented a second time also revokes every refresh token issued from it.
    std::optional<CodeGrant> redeem_code(std::string_view code);

    /// A new refresh token in the grant's family.
    std::string issue_refresh_token(const RefreshGrant& grant);
    /// Replaces a live refresh token of `client_id` with a new one of the same grant. A token that
    /// was already replaced revokes its whole family: someone else holds a copy of it.
    std::optional<std::pair<RefreshGrant, std::string>> rotate_refresh_token(
        std::string_view token, std::string_view client_id);

  private:
    Database& db_;
    const Clock& clock_;
};

}  // namespace meridel::platform::oidc
