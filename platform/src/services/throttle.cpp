#include "services/throttle.hpp"

#include <algorithm>

namespace meridel::platform {
namespace {

/// Entries kept at most per kind; beyond it, entries whose delay has passed and that are not yet
/// counting are dropped first.
constexpr std::size_t kMaxEntries = 100'000;

}  // namespace

bool GuessThrottle::allows(const std::string& account, const std::string& address) const {
    const auto now = clock_.now();
    std::lock_guard lock(mutex_);
    for (const auto* entries : {&accounts_, &addresses_}) {
        const auto& key = entries == &accounts_ ? account : address;
        const auto found = entries->find(key);
        if (found != entries->end() && now < found->second.next_allowed) return false;
    }
    return true;
}

void GuessThrottle::count(std::map<std::string, Entry, std::less<>>& entries,
                          const std::string& key, const Policy& policy, std::int64_t now) {
    auto& entry = entries[key];
    ++entry.failures;
    const int over = entry.failures - policy.free_failures;
    if (over <= 0) return;
    const int doublings = std::min(over - 1, 30);
    const auto delay =
        std::min(policy.max_delay_seconds, policy.first_delay_seconds << doublings);
    entry.next_allowed = now + delay;
}

void GuessThrottle::failed(const std::string& account, const std::string& address) const {
    const auto now = clock_.now();
    std::lock_guard lock(mutex_);
    prune(now);
    count(accounts_, account, kPerAccount, now);
    count(addresses_, address, kPerAddress, now);
}

void GuessThrottle::succeeded(const std::string& account) const {
    std::lock_guard lock(mutex_);
    accounts_.erase(account);
}

void GuessThrottle::prune(std::int64_t now) const {
    for (auto* entries : {&accounts_, &addresses_}) {
        if (entries->size() < kMaxEntries) continue;
        // Forgetting a key whose wait is over costs the attacker nothing it has not already paid
        // for; forgetting one still waiting would free it early, so those go last.
        std::erase_if(*entries, [now](const auto& entry) { return entry.second.next_allowed <= now; });
        if (entries->size() >= kMaxEntries) entries->clear();
    }
}

}  // namespace meridel::platform
