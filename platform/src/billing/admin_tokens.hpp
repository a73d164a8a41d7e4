#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// An admin token ends after this long without use.
inline constexpr std::int64_t kAdminTokenIdleSeconds = 8L * 60 * 60;

/// The console's admin tokens: random, kept as SHA-256, ended by eight idle hours.
class AdminTokens {
  public:
    AdminTokens(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

    [[nodiscard]] std::string issue(const Connection& connection,
                                    const std::string& operator_id) const;

    /// The operator a live token belongs to; each accepted use starts the idle time anew.
    [[nodiscard]] std::optional<std::string> operator_of(const std::string& token) const;

  private:
    Database& db_;
    const Clock& clock_;
};

}  // namespace meridel::platform
