/*
 * Bounds password guessing around a hash check that the caller passes in, and words the replies
 * for guesses that fail. A guess takes a hashing slot, is reserved against its counts, runs the
 * check and is settled only when right. The outcome then travels in a GuardedCheck, which
 * password_refusal turns into a reply.
 */
#include "identity/password_guard.hpp"

#include "identity/device_tokens.hpp"

namespace meridel::platform::identity {

GuardedCheck guarded_password_check(const Services& services, const std::string& account,
                                    const httplib::Request& request,
                                    const std::function<bool(const HashingSlot&)>& check) {
    // Taken before anything is reserved, so a busy answer costs the guesser no count. The slot
    // stays in this frame, and so is held while `check` runs.
    auto slot = HashingSlot::take();
    if (!slot) return {GuardedCheck::Outcome::busy, 0, {}};

    std::vector<GuessKey> keys;
    if (const auto device = services.devices.presented(request, account)) {
        keys.push_back({&GuessThrottle::kPasswordPerDevice, *device});
    } else {
        keys.push_back({&GuessThrottle::kPasswordPerAccount, account});
        keys.push_back({&GuessThrottle::kPasswordPerAddress, address_subject(request.remote_addr)});
    }
    // Reserved before the check, so a guess counts before its result is known. A wrong one returns
    // below without settling, and its reservation stands.
    if (const auto wait = services.guesses.reserve(keys); wait > 0) {
        return {GuardedCheck::Outcome::throttled, wait, {}};
    }
    if (!check(*slot)) return {GuardedCheck::Outcome::wrong, 0, {}};
    // A known browser's success leaves the account's count alone: clearing it would hand whoever
    // floods the account fresh free guesses each time its owner signs in.
    services.guesses.settle_right(keys);
    return {GuardedCheck::Outcome::right, 0, services.devices.issue(account)};
}

Reply too_many_attempts(std::int64_t wait_seconds) {
    return Reply::ok({{"error", "too_many_attempts"},
                      {"message", wait_sentence(wait_seconds)},
                      {"retry_after", wait_seconds}});
}

Reply hashing_busy() {
    Reply reply = Reply::error(503, "busy");
    reply.with_header("Retry-After", std::to_string(HashingSlot::kRetryAfterSeconds));
    return reply;
}

Reply password_refusal(const GuardedCheck& checked) {
    switch (checked.outcome) {
        case GuardedCheck::Outcome::busy:
            return hashing_busy();
        case GuardedCheck::Outcome::throttled:
            return too_many_attempts(checked.wait_seconds);
        // Also takes `right`, so call this only once the check is known not to have signed anyone
        // in.
        default:
            return Reply::refusal("invalid_credentials");
    }
}

}  // namespace meridel::platform::identity
