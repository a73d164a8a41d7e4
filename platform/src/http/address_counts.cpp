/*
 * Counts open connections per address under one mutex: admit hands out a ticket, whose destruction
 * calls release.
 */
#include "http/address_counts.hpp"

namespace meridel::platform {

AddressCounts::Ticket::~Ticket() {
    // Null after a move, so the temporary moved into admit's optional does not release, which
    // would lock mutex_ twice.
    if (counts_) counts_->release(address_);
}

std::optional<AddressCounts::Ticket> AddressCounts::admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    auto& count = open_[address];
    if (count >= cap_) return std::nullopt;
    ++count;
    return Ticket(*this, address);
}

void AddressCounts::release(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(address);
    if (found != open_.end() && --found->second == 0) open_.erase(found);
}

}  // namespace meridel::platform
