#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "oidc/authorization_request.hpp"
#include "services/throttle.hpp"

namespace meridel::platform::oidc {

/// Why no sign-in could be started: the status and the sentence for the page.
struct PendingRefusal {
    int status;
    std::string message;
    std::int64_t retry_after;
};

/// Checked authorization requests waiting for the person to sign in, by an unguessable id that the
/// sign-in form carries; kept in the database (only the id's SHA-256), so every node sees them.
/// Anonymous floods cannot crowd out real people: one address may start only a few requests a
/// minute, and a full table makes room by dropping its oldest anonymous requests (no password
/// given yet) before it refuses anyone; a request waiting for its code is never dropped.
class PendingRequests {
  public:
    static constexpr std::int64_t kLifetime = 600;
    static constexpr std::size_t kCapacity = 10'000;
    /// Requests one address may start in a row before it must wait (a page reload or two per
    /// sign-in, several people behind one network).
    static constexpr GuessPolicy kNewPerAddress{"authorize-address", 20, 1, 60, 60, false};
    /// Wrong second-factor codes after which a request is given up.
    static constexpr int kMaxWrongCodes = 5;

    PendingRequests(Database& db, const Clock& clock, const GuessThrottle& throttle,
                    std::size_t capacity = kCapacity)
        : db_(db), clock_(clock), throttle_(throttle), capacity_(capacity) {}

    /// The new request's id, or why none was made for a request from `address`.
    std::variant<std::string, PendingRefusal> add(const AuthorizationRequest& request,
                                                  const std::string& address);
    [[nodiscard]] std::optional<AuthorizationRequest> find(const std::string& id);
    void remove(const std::string& id);

    /// Marks the request as waiting for the second factor of `party_id`, whose password it took.
    void await_second_factor(const std::string& id, const std::string& party_id);
    /// The party whose second factor the request waits for, if it does.
    [[nodiscard]] std::optional<std::string> awaited_party(const std::string& id);
    /// Counts a wrong code; false once the request has had too many (it is then removed).
    bool count_wrong_code(const std::string& id);

  private:
    Database& db_;
    const Clock& clock_;
    const GuessThrottle& throttle_;
    std::size_t capacity_;
};

}  // namespace meridel::platform::oidc
