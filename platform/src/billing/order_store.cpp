#include "billing/order_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {
namespace {

constexpr const char* kGrantColumns =
    "g.id AS id, g.order_id AS order_id, g.position AS position, g.party_id AS party_id, "
    "g.tenant_id AS tenant_id, g.product_id AS product_id, g.plan_id AS plan_id, "
    "g.seats AS seats, g.subscription_code AS subscription_code, g.start_date AS start_date, "
    "g.end_date AS end_date, g.billing_cycle AS billing_cycle, g.auto_renewal AS auto_renewal, "
    "g.provisioned AS provisioned, g.user_enabled AS user_enabled, "
    "g.provisioned_at AS provisioned_at, g.coupon_discount AS coupon_discount";

GrantRow read_grant(const Statement& row) {
    GrantRow grant;
    grant.id = row.text("id");
    grant.order_id = row.text("order_id");
    grant.position = row.integer("position");
    grant.party_id = row.text("party_id");
    grant.tenant_id = row.text("tenant_id");
    grant.product_id = row.text("product_id");
    grant.plan_id = row.text("plan_id");
    grant.seats = row.integer("seats");
    grant.subscription_code = row.text("subscription_code");
    grant.start_date = row.text("start_date");
    grant.end_date = row.text("end_date");
    grant.billing_cycle = row.text("billing_cycle");
    grant.auto_renewal = row.integer("auto_renewal") != 0;
    grant.provisioned = row.integer("provisioned") != 0;
    grant.user_enabled = row.integer("user_enabled") != 0;
    grant.provisioned_at = row.integer("provisioned_at");
    grant.coupon_discount = row.integer("coupon_discount");
    return grant;
}

}  // namespace

bool insert_order(const Connection& connection, const OrderRow& order, std::int64_t now) {
    return run(connection,
               "INSERT INTO orders (id, party_id, tenant_id, payment_ref, status, billing_cycle, "
               "payment_method, card_brand, card_last4, billing_email, company_name, country, "
               "monthly_subtotal, discount, coupon_code, coupon_discount, total_today, "
               "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
               "ON CONFLICT (payment_ref) DO NOTHING",
               order.id, order.party_id, order.tenant_id, order.payment_ref, order.status,
               order.billing_cycle, order.payment_method, null_if_empty(order.card_brand),
               null_if_empty(order.card_last4), order.billing_email, order.company_name,
               order.country, order.monthly_subtotal, order.discount,
               null_if_empty(order.coupon_code), order.coupon_discount, order.total_today,
               now) == 1;
}

bool insert_grant(const Connection& connection, const GrantRow& grant, std::int64_t now) {
    return run(connection,
               "INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, "
               "plan_id, seats, subscription_code, start_date, end_date, billing_cycle, "
               "auto_renewal, provisioned, user_enabled, provisioned_at, coupon_discount, "
               "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
               "ON CONFLICT (subscription_code) DO NOTHING",
               grant.id, grant.order_id, grant.position, grant.party_id, grant.tenant_id,
               grant.product_id, grant.plan_id, grant.seats, grant.subscription_code,
               grant.start_date, grant.end_date, grant.billing_cycle, grant.auto_renewal,
               grant.provisioned, grant.user_enabled, grant.provisioned_at, grant.coupon_discount,
               now) == 1;
}

std::vector<GrantView> grants_of_party(const Connection& connection, const std::string& party_id) {
    return all_rows(
        connection,
        std::string("SELECT ") + kGrantColumns +
            ", o.payment_ref AS payment_ref, o.card_brand AS card_brand, "
            "o.card_last4 AS card_last4, o.coupon_code AS coupon_code FROM grants g "
            "JOIN orders o ON o.id = g.order_id "
            "WHERE g.party_id = ? ORDER BY o.created_at, o.rowid, g.position",
        [](const Statement& row) {
            return GrantView{read_grant(row), row.text("payment_ref"), row.text("card_brand"),
                             row.text("card_last4"), row.text("coupon_code")};
        },
        party_id);
}

std::vector<GrantRow> all_grants(const Connection& connection) {
    return all_rows(connection,
                    std::string("SELECT ") + kGrantColumns +
                        " FROM grants g JOIN orders o ON o.id = g.order_id "
                        "ORDER BY o.created_at, o.rowid, g.position",
                    read_grant);
}

std::optional<std::string> grant_owner(const Connection& connection, const std::string& id) {
    return first_row(connection, "SELECT party_id FROM grants WHERE id = ?",
                     text_column("party_id"), id);
}

void set_auto_renewal(const Connection& connection, const std::string& id, bool auto_renewal) {
    run(connection, "UPDATE grants SET auto_renewal = ? WHERE id = ?", auto_renewal, id);
}

}  // namespace meridel::platform::billing
