#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "tokens/idle_tokens.hpp"

namespace meridel::platform::identity {

inline constexpr std::string_view kSessionCookie = "meridel_session";
/// A party session ends after this long without a request.
inline constexpr std::int64_t kSessionIdleSeconds = 30L * 24 * 60 * 60;

/// Party sessions behind the HttpOnly session cookie. The token travels only in the cookie; the
/// database keeps its SHA-256.
class SessionAuthority {
  public:
    SessionAuthority(Database& db, const Clock& clock)
        : tokens_(db, clock, {"sessions", "party_id", kSessionIdleSeconds}) {}

    /// Opens a session for `party_id` inside the caller's unit of work; returns the Set-Cookie
    /// value that hands it to the browser.
    [[nodiscard]] std::string open(const Connection& connection, const std::string& party_id) const;

    /// The party whose live session the request's cookie names; refreshes its last use.
    [[nodiscard]] std::optional<std::string> party_of(const httplib::Request& req) const;

    /// Ends the session the request's cookie names, if any; returns the Set-Cookie value that
    /// removes the cookie from the browser.
    [[nodiscard]] std::string close(const httplib::Request& req) const;
    /// Ends every session of `party_id` but the one the request's cookie names, inside the
    /// caller's unit of work.
    void close_others(const Connection& connection, const std::string& party_id,
                      const httplib::Request& req) const;
    /// Deletes expired sessions (the periodic work).
    void purge() const { tokens_.purge(); }

  private:
    IdleTokens tokens_;
};

/// The value of cookie `name` in a Cookie header, if present.
std::optional<std::string> cookie_value(std::string_view header, std::string_view name);

}  // namespace meridel::platform::identity
