/*
 * Reads subscriptions from `grants`, and reads and writes the roles in `product_roles`. A seat has
 * no row of its own: it is a distinct party with a role under a subscription code, so storing a
 * role is what takes or moves a seat. The functions run on the caller's connection and enforce no
 * seat limit, so a caller must check for a free seat and store the role in the same transaction.
 */
#include "identity/team_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::identity {

// Any status other than 'expired' counts as live.
std::optional<SubscriptionOwner> find_subscription_owner(const Connection& connection,
                                                         const std::string& subscription_code) {
    return first_row(
        connection,
        "SELECT tenant_id, product_id, seats FROM grants "
        "WHERE subscription_code = ? AND status != 'expired'",
        [](const Statement& row) {
            return SubscriptionOwner{row.text("tenant_id"), row.text("product_id"),
                                     row.integer("seats")};
        },
        subscription_code);
}

std::optional<std::string> find_product_role(const Connection& connection,
                                             const std::string& party_id,
                                             const std::string& product_id) {
    return first_row(connection,
                     "SELECT role FROM product_roles WHERE party_id = ? AND product_id = ?",
                     text_column("role"), party_id, product_id);
}

// DISTINCT makes a person with roles for two products under one code count as one seat.
std::int64_t count_seat_holders(const Connection& connection,
                                const std::string& subscription_code) {
    return first_row(
               connection,
               "SELECT COUNT(DISTINCT party_id) AS holders FROM product_roles "
               "WHERE subscription_code = ?",
               [](const Statement& row) { return row.integer("holders"); }, subscription_code)
        .value_or(0);
}

bool holds_seat(const Connection& connection, const std::string& party_id,
                const std::string& subscription_code) {
    // Only the presence of a row matters; the selected 1 is never looked at.
    return first_row(
               connection,
               "SELECT 1 AS held FROM product_roles WHERE party_id = ? AND subscription_code = ?",
               [](const Statement& row) { return row.integer("held"); }, party_id,
               subscription_code)
        .has_value();
}

// One row exists per party and product, so a second grant overwrites the first. created_at is left
// out of the update and keeps the time of the first grant. Storing a new code moves the row: a
// party whose only role under code A is stored again under B frees a seat of A and takes one of B.
void store_product_role(const Connection& connection, const ProductRoleRow& row, std::int64_t now) {
    run(connection,
        "INSERT INTO product_roles (party_id, product_id, role, subscription_code, granted_by, "
        "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (party_id, product_id) DO UPDATE SET role = excluded.role, "
        "subscription_code = excluded.subscription_code, granted_by = excluded.granted_by, "
        "updated_at = excluded.updated_at",
        row.party_id, row.product_id, row.role, row.subscription_code, row.granted_by, now, now);
}

}  // namespace meridel::platform::identity
