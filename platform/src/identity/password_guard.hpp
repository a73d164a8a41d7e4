#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>

#include "crypto/password_hash.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// How a guarded password check ended.
struct GuardedCheck {
    enum class Outcome { right, wrong, busy, throttled };
    Outcome outcome = Outcome::wrong;
    /// While throttled: how long the guesser must wait.
    std::int64_t wait_seconds = 0;
    /// For a right guess: the Set-Cookie value that keeps this browser known to the account.
    std::string device_cookie;
};

/// One password guess for `account` ("party:ADDRESS", "operator:ADDRESS"), bounded before it
/// starts: a place in the hashing queue first (busy without one), then the guess is reserved
/// against the account's and the address's counts (or, for a browser known to the account, its
/// own count) and settled once `check` has hashed. A throttled guess is never checked, and says
/// so instead of passing for a wrong one.
GuardedCheck guarded_password_check(const Services& services, const std::string& account,
                                    const httplib::Request& request,
                                    const std::function<bool(const HashingSlot&)>& check);

/// The JSON answer to a guess that was not right: 503 with `Retry-After` while hashing is busy,
/// "too_many_attempts" with the sentence to show while throttled, else "invalid_credentials".
Reply password_refusal(const GuardedCheck& checked);

/// The refusal of a throttled guess of any secret: the word, the sentence and the wait.
Reply too_many_attempts(std::int64_t wait_seconds);
/// The answer while every hashing place is taken.
Reply hashing_busy();

}  // namespace meridel::platform::identity
