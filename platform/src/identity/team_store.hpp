#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::identity {

/// What provisioning needs to know of a subscription (a billing grant): whose it is and for what.
struct SubscriptionOwner {
    std::string tenant_id;
    std::string product_id;
    std::int64_t seats;
};

/// Read-only: the live grant holding `subscription_code`, if any (an expired code opens nothing).
std::optional<SubscriptionOwner> find_subscription_owner(const Connection& connection,
                                                         const std::string& subscription_code);

struct ProductRoleRow {
    std::string party_id;
    std::string product_id;
    std::string role;
    std::string subscription_code;
    std::string granted_by;
};

/// The role the party holds for the product, if any.
std::optional<std::string> find_product_role(const Connection& connection,
                                             const std::string& party_id,
                                             const std::string& product_id);

/// The people holding a role under `subscription_code` (each takes one of its seats).
std::int64_t count_seat_holders(const Connection& connection, const std::string& subscription_code);
/// Whether the party holds a role under `subscription_code` already.
bool holds_seat(const Connection& connection, const std::string& party_id,
                const std::string& subscription_code);

/// Gives the party the role for the product, replacing the role it held for it.
void store_product_role(const Connection& connection, const ProductRoleRow& row, std::int64_t now);

}  // namespace meridel::platform::identity
