/*
 * Slows down repeated guessing by counting attempts per kind and subject in the guess_counts
 * table. A caller reserves a guess before checking the secret and goes on only when the wait is 0.
 * The reservation already counts as a failure, so a wrong guess needs no further call, while a
 * right one is settled afterwards.
 */
#include "services/throttle.hpp"

#include <arpa/inet.h>

#include <algorithm>

#include "db/query.hpp"

namespace meridel::platform {
namespace {

struct Count {
    std::int64_t failures;
    std::int64_t last_failure_at;
};

std::optional<Count> find_count(const Connection& c, const GuessKey& key) {
    return first_row(
        c, "SELECT failures, last_failure_at FROM guess_counts WHERE kind = ? AND subject = ?",
        [](const Statement& row) {
            return Count{row.integer("failures"), row.integer("last_failure_at")};
        },
        key.policy->kind, key.subject);
}

/// Seconds until `count` lets a guess through.
std::int64_t wait_for(const GuessPolicy& policy, const Count& count, std::int64_t now) {
    // With 5 free failures, a first delay of 30 and a maximum of 900 seconds, a count of 5 waits
    // 30, 6 waits 60, and 10 would wait 960 but is cut to 900. Capping the shift at 30 keeps it in
    // range however high the count climbs.
    const auto over = count.failures - policy.free_failures;
    if (over < 0) return 0;
    const auto delay = std::min(policy.max_delay_seconds,
                                policy.first_delay_seconds << std::min<std::int64_t>(over, 30));
    return std::max<std::int64_t>(0, count.last_failure_at + delay - now);
}

}  // namespace

std::int64_t GuessThrottle::reserve(const std::vector<GuessKey>& keys) const {
    const auto now = clock_.now();
    return db_.transaction([&](const Connection& c) {
        std::vector<std::int64_t> failures;
        std::int64_t wait = 0;
        for (const auto& key : keys) {
            auto count = find_count(c, key);
            // A count whose last failure is a full window old is treated as absent, so the next
            // write starts again at 1.
            if (count && now - count->last_failure_at >= key.policy->window_seconds) count.reset();
            failures.push_back(count ? count->failures : 0);
            if (count) wait = std::max(wait, wait_for(*key.policy, *count, now));
        }
        // One blocked key refuses the guess for all keys, with the longest wait. Nothing is
        // written, so trying too early does not prolong the delay.
        if (wait > 0) return wait;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            run(c,
                "INSERT INTO guess_counts (kind, subject, failures, last_failure_at) "
                "VALUES (?, ?, ?, ?) ON CONFLICT (kind, subject) DO UPDATE SET "
                "failures = excluded.failures, last_failure_at = excluded.last_failure_at",
                keys[i].policy->kind, keys[i].subject, failures[i] + 1, now);
        }
        return std::int64_t{0};
    });
}

void GuessThrottle::settle_right(const std::vector<GuessKey>& keys) const {
    db_.transaction([&](const Connection& c) {
        for (const auto& key : keys) {
            if (key.policy->cleared_by_success) {
                run(c, "DELETE FROM guess_counts WHERE kind = ? AND subject = ?", key.policy->kind,
                    key.subject);
            } else {
                // Takes back only what the reservation added: 4 failures became 5 and return to 4,
                // so earlier wrong guesses still count.
                run(c,
                    "UPDATE guess_counts SET failures = CASE WHEN failures > 0 THEN failures - 1 "
                    "ELSE 0 END "
                    "WHERE kind = ? AND subject = ?",
                    key.policy->kind, key.subject);
            }
        }
        return Done{};
    });
}

void GuessThrottle::purge() const {
    const auto now = clock_.now();
    db_.with([&](const Connection& c) {
        run(c, "DELETE FROM guess_counts WHERE last_failure_at <= ?", now - kLongestWindow);
    });
}

std::string address_subject(std::string_view address) {
    const std::string text(address);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        // The whole IPv4 loopback range shares one subject, which IPv6 loopback joins below.
        return (ntohl(v4.s_addr) >> 24) == 127 ? "127.0.0.0/8" : text;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return "127.0.0.0/8";
        if (IN6_IS_ADDR_V4MAPPED(&v6)) {
            char mapped[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, &v6.s6_addr[12], mapped, sizeof mapped);
            // The mapped text is plain IPv4, so this recursion goes one level deep.
            return address_subject(mapped);
        }
        // Clearing the last 8 bytes makes all addresses of one /64 network share a count.
        std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
        char prefix[INET6_ADDRSTRLEN];
        ::inet_ntop(AF_INET6, &v6, prefix, sizeof prefix);
        return std::string(prefix) + "/64";
    }
    return text;
}

std::string wait_sentence(std::int64_t seconds) {
    // Rounds up, so 61 seconds give 2 minutes, and never below 1.
    const auto minutes = std::max<std::int64_t>(1, (seconds + 59) / 60);
    return "Too many attempts. Try again in " + std::to_string(minutes) + " minutes.";
}

}  // namespace meridel::platform
