#include "oidc/pending_requests.hpp"

#include <algorithm>

#include "core/random.hpp"

namespace meridel::platform::oidc {

std::string PendingRequests::add(AuthorizationRequest request) {
    std::lock_guard lock(mutex_);
    drop_expired();
    if (entries_.size() >= kCapacity) {
        const auto oldest = std::ranges::min_element(
            entries_, {}, [](const auto& entry) { return entry.second.expires_at; });
        entries_.erase(oldest);
    }
    std::string id = random_token();
    entries_.emplace(id, Entry{std::move(request), clock_.now() + kLifetime});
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

void PendingRequests::drop_expired() {
    const auto now = clock_.now();
    std::erase_if(entries_, [now](const auto& entry) { return entry.second.expires_at <= now; });
}

}  // namespace meridel::platform::oidc
