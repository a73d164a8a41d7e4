#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "oidc/authorization_request.hpp"

namespace meridel::platform::oidc {

/// Checked authorization requests waiting for the person to sign in, by an unguessable id that the
/// sign-in form carries. Kept in memory: a restart asks the person to start again.
class PendingRequests {
  public:
    static constexpr std::int64_t kLifetime = 600;
    static constexpr std::size_t kCapacity = 1000;

    explicit PendingRequests(const Clock& clock) : clock_(clock) {}

    /// Wrong second-factor codes after which a request is given up.
    static constexpr int kMaxWrongCodes = 5;

    /// The new request's id, or nothing while the table is full.
    std::optional<std::string> add(AuthorizationRequest request);
    [[nodiscard]] std::optional<AuthorizationRequest> find(const std::string& id);
    void remove(const std::string& id);

    /// Marks the request as waiting for the second factor of `party_id`, whose password it took.
    void await_second_factor(const std::string& id, const std::string& party_id);
    /// The party whose second factor the request waits for, if it does.
    [[nodiscard]] std::optional<std::string> awaited_party(const std::string& id);
    /// Counts a wrong code; false once the request has had too many (it is then removed).
    bool count_wrong_code(const std::string& id);

  private:
    struct Entry {
        AuthorizationRequest request;
        std::int64_t expires_at;
        std::string awaited_party;
        int wrong_codes = 0;
    };
    void drop_expired();

    const Clock& clock_;
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace meridel::platform::oidc
