#include "oidc/pending_requests.hpp"

#include "core/random.hpp"

namespace meridel::platform::oidc {

std::optional<std::string> PendingRequests::add(AuthorizationRequest request) {
    std::lock_guard lock(mutex_);
    drop_expired();
    // A full table refuses the newcomer: evicting the oldest would let anyone who sends enough
    // authorization requests end another person's sign-in.
    if (entries_.size() >= kCapacity) return std::nullopt;
    std::string id = random_token();
    entries_.emplace(id, Entry{std::move(request), clock_.now() + kLifetime, {}, 0});
    return id;
}

std::optional<AuthorizationRequest> PendingRequests::find(const std::string& id) {
    std::lock_guard lock(mutex_);
    drop_expired();
    const auto found = entries_.find(id);
    if (found == entries_.end()) return std::nullopt;
    return found->second.request;
}

void PendingRequests::remove(const std::string& id) {
    std::lock_guard lock(mutex_);
    entries_.erase(id);
}

void PendingRequests::await_second_factor(const std::string& id, const std::string& party_id) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found != entries_.end()) found->second.awaited_party = party_id;
}

std::optional<std::string> PendingRequests::awaited_party(const std::string& id) {
    std::lock_guard lock(mutex_);
    drop_expired();
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->second.awaited_party.empty()) return std::nullopt;
    return found->second.awaited_party;
}

bool PendingRequests::count_wrong_code(const std::string& id) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end()) return false;
    if (++found->second.wrong_codes < kMaxWrongCodes) return true;
    entries_.erase(found);
    return false;
}

void PendingRequests::drop_expired() {
    const auto now = clock_.now();
    std::erase_if(entries_, [now](const auto& entry) { return entry.second.expires_at <= now; });
}

}  // namespace meridel::platform::oidc
