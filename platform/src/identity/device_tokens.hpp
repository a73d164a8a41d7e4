#pragma once

#include <httplib.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "core/bytes.hpp"
#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform::identity {

/// A browser stays known to an account this long after its last successful sign-in there.
inline constexpr std::int64_t kDeviceTokenLifetimeSeconds = 180L * 24 * 60 * 60;

/// Signed cookies that a browser receives when someone signs in to an account with it. A browser
/// that presents one for the account it signs in to is exempt from that account's and its
/// address's guess limits, so a flood of wrong guesses cannot lock the rightful person out. The
/// cookie names neither the account nor the person: its name and value are HMACs under a key the
/// platform makes at first use and keeps in the database (every node signs with the same key).
class DeviceTokens {
  public:
    DeviceTokens(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

    /// The Set-Cookie value that makes this browser known to `account` (a sign-in's account name,
    /// such as "party:ADDRESS").
    [[nodiscard]] std::string issue(const std::string& account) const;

    /// The signature of a genuine, live token that the request carries for `account`, if any: it
    /// names the browser in its own guess count.
    [[nodiscard]] std::optional<std::string> presented(const httplib::Request& request,
                                                       const std::string& account) const;

  private:
    [[nodiscard]] std::string cookie_name(const std::string& account) const;
    [[nodiscard]] std::string signature(const std::string& account, std::int64_t issued) const;
    const Bytes& key() const;

    Database& db_;
    const Clock& clock_;
    mutable std::once_flag loaded_;
    mutable Bytes key_;
};

}  // namespace meridel::platform::identity
