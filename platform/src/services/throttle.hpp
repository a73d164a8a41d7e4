#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// How one kind of guess is limited: a few free failures, then each further guess must wait a
/// delay that doubles with every failure, up to a ceiling. Failures are forgotten once none has
/// come for `window_seconds`.
struct GuessPolicy {
    std::string_view kind;
    int free_failures;
    std::int64_t first_delay_seconds;
    std::int64_t max_delay_seconds;
    std::int64_t window_seconds;
    /// Whether a right guess clears the count (an account's own) or only takes its own guess back
    /// (an address, shared by people who did nothing wrong).
    bool cleared_by_success;
};

/// One count a guess goes against: its policy and what it is counted by.
struct GuessKey {
    const GuessPolicy* policy;
    std::string subject;
};

/// Wrong guesses of secrets, counted in the database so that every node sees the same counts.
/// A guess is reserved (counted as wrong) before its check runs and settled after it, so any
/// number of concurrent guesses is counted in full.
class GuessThrottle {
  public:
    static constexpr std::int64_t kHour = 60 * 60;
    static constexpr std::int64_t kDay = 24 * kHour;
    static constexpr GuessPolicy kPasswordPerAccount{"password-account", 5, 1, 15 * 60, kDay, true};
    /// Short: an address may be an office or a shared network, and a known browser is exempt.
    static constexpr GuessPolicy kPasswordPerAddress{"password-address", 20, 1, 60, kHour, false};
    /// The guesses of one known browser, which is exempt from the two counts above.
    static constexpr GuessPolicy kPasswordPerDevice{"password-device", 5, 1, 15 * 60, kDay, true};
    static constexpr GuessPolicy kCodePerParty{"code-party", 5, 60, kHour, kDay, true};
    static constexpr GuessPolicy kSignupCodePerAddress{
        "signup-code-address", 10, 1, 15 * 60, kHour, false};
    static constexpr GuessPolicy kCouponPerAddress{"coupon-address", 10, 1, 5 * 60, kHour, false};
    /// Counts with no failure for this long are purged by the periodic work.
    static constexpr std::int64_t kLongestWindow = kDay;

    GuessThrottle(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

    /// Reserves a guess against every key: 0 when it may be checked now (it is then counted as
    /// wrong until settled), else the seconds to wait, and nothing is counted.
    [[nodiscard]] std::int64_t reserve(const std::vector<GuessKey>& keys) const;
    /// The reserved guess was right.
    void settle_right(const std::vector<GuessKey>& keys) const;
    /// Forgets counts whose window has passed.
    void purge() const;

  private:
    Database& db_;
    const Clock& clock_;
};

/// What a client address is counted by: an IPv6 address by its /64 (one host's usual share) and
/// any loopback address as one, so rotating through addresses one machine owns buys nothing.
std::string address_subject(std::string_view address);

/// The sentence a refused guess is answered with, for a wait of `seconds` (whole minutes, at
/// least one).
std::string wait_sentence(std::int64_t seconds);

}  // namespace meridel::platform
