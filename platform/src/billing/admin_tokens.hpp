#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "tokens/idle_tokens.hpp"

namespace meridel::platform::billing {

/// An admin token ends after this long without use.
inline constexpr std::int64_t kAdminTokenIdleSeconds = 8L * 60 * 60;

/// The console's admin tokens: random, kept as SHA-256, ended by eight idle hours.
class AdminTokens {
  public:
    AdminTokens(Database& db, const Clock& clock)
        : tokens_(db, clock, {"admin_tokens", "operator_id", kAdminTokenIdleSeconds}) {}

    [[nodiscard]] std::string issue(const Connection& connection,
                                    const std::string& operator_id) const {
        return tokens_.issue(connection, operator_id);
    }

    /// The operator a live token belongs to; each accepted use starts the idle time anew.
    [[nodiscard]] std::optional<std::string> operator_of(const std::string& token) const {
        return tokens_.owner_of(token);
    }

    /// The console's sign-out: the token stops working at once.
    void revoke(const std::string& token) const { tokens_.revoke(token); }
    /// Deletes expired tokens (the periodic work).
    void purge() const { tokens_.purge(); }

  private:
    IdleTokens tokens_;
};

}  // namespace meridel::platform::billing
