#include "identity/team_store.hpp"

namespace meridel::platform::identity {

std::optional<SubscriptionOwner> find_subscription_owner(const Connection& connection,
                                                         const std::string& subscription_code) {
    auto row = connection.prepare(
        "SELECT tenant_id, product_id FROM grants WHERE subscription_code = ?");
    row.bind(1, subscription_code);
    if (!row.step()) return std::nullopt;
    return SubscriptionOwner{row.text("tenant_id"), row.text("product_id")};
}

std::optional<std::string> find_product_role(const Connection& connection,
                                             const std::string& party_id,
                                             const std::string& product_id) {
    auto row =
        connection.prepare("SELECT role FROM product_roles WHERE party_id = ? AND product_id = ?");
    row.bind(1, party_id);
    row.bind(2, product_id);
    if (!row.step()) return std::nullopt;
    return row.text("role");
}

void store_product_role(const Connection& connection, const ProductRoleRow& row, std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO product_roles (party_id, product_id, role, subscription_code, granted_by, "
            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT (party_id, product_id) DO UPDATE SET role = excluded.role, "
            "subscription_code = excluded.subscription_code, granted_by = excluded.granted_by, "
            "updated_at = excluded.updated_at")
        .bind(1, row.party_id)
        .bind(2, row.product_id)
        .bind(3, row.role)
        .bind(4, row.subscription_code)
        .bind(5, row.granted_by)
        .bind(6, now)
        .bind(7, now)
        .run();
}

}  // namespace meridel::platform::identity
