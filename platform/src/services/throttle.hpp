#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "core/clock.hpp"

namespace meridel::platform {

/// Failed guesses of a secret (a password), counted per account and per client address. After a
/// few free failures each further guess must wait a delay that doubles with every failure, up to
/// a ceiling; a success clears the account. Kept in memory: a restart forgets, which costs an
/// attacker a restart of this machine's platform.
class GuessThrottle {
  public:
    struct Policy {
        int free_failures;
        std::int64_t first_delay_seconds;
        std::int64_t max_delay_seconds;
    };
    static constexpr Policy kPerAccount{5, 1, 15 * 60};
    static constexpr Policy kPerAddress{20, 1, 60};

    explicit GuessThrottle(const Clock& clock) : clock_(clock) {}

    /// Whether a guess for `account` from `address` may be checked now. A refused guess is
    /// answered like a wrong one, so nothing tells whether the account exists.
    [[nodiscard]] bool allows(const std::string& account, const std::string& address) const;
    void failed(const std::string& account, const std::string& address) const;
    void succeeded(const std::string& account) const;

  private:
    struct Entry {
        int failures = 0;
        std::int64_t next_allowed = 0;
    };
    static void count(std::map<std::string, Entry, std::less<>>& entries, const std::string& key,
                      const Policy& policy, std::int64_t now);
    void prune(std::int64_t now) const;

    const Clock& clock_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Entry, std::less<>> accounts_;
    mutable std::map<std::string, Entry, std::less<>> addresses_;
};

}  // namespace meridel::platform
