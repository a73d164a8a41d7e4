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

    std::string add(AuthorizationRequest request);
    [[nodiscard]] std::optional<AuthorizationRequest> find(const std::string& id);
    void remove(const std::string& id);

  private:
    struct Entry {
        AuthorizationRequest request;
        std::int64_t expires_at;
    };
    void drop_expired();

    const Clock& clock_;
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace meridel::platform::oidc
