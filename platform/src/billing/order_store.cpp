#include "billing/order_store.hpp"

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

void bind_text_or_null(Statement& statement, int index, const std::string& text) {
    if (text.empty()) {
        statement.bind_null(index);
    } else {
        statement.bind(index, text);
    }
}

}  // namespace

bool insert_order(const Connection& connection, const OrderRow& order, std::int64_t now) {
    auto insert = connection.prepare(
        "INSERT INTO orders (id, party_id, tenant_id, payment_ref, status, billing_cycle, "
        "payment_method, card_brand, card_last4, billing_email, company_name, country, "
        "monthly_subtotal, discount, coupon_code, coupon_discount, total_today, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (payment_ref) DO NOTHING");
    insert.bind(1, order.id)
        .bind(2, order.party_id)
        .bind(3, order.tenant_id)
        .bind(4, order.payment_ref)
        .bind(5, order.status)
        .bind(6, order.billing_cycle)
        .bind(7, order.payment_method);
    bind_text_or_null(insert, 8, order.card_brand);
    bind_text_or_null(insert, 9, order.card_last4);
    insert.bind(10, order.billing_email)
        .bind(11, order.company_name)
        .bind(12, order.country)
        .bind(13, order.monthly_subtotal)
        .bind(14, order.discount);
    bind_text_or_null(insert, 15, order.coupon_code);
    insert.bind(16, order.coupon_discount).bind(17, order.total_today).bind(18, now);
    insert.run();
    return connection.changes() == 1;
}

bool insert_grant(const Connection& connection, const GrantRow& grant, std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, "
            "plan_id, seats, subscription_code, start_date, end_date, billing_cycle, "
            "auto_renewal, provisioned, user_enabled, provisioned_at, coupon_discount, "
            "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT (subscription_code) DO NOTHING")
        .bind(1, grant.id)
        .bind(2, grant.order_id)
        .bind(3, grant.position)
        .bind(4, grant.party_id)
        .bind(5, grant.tenant_id)
        .bind(6, grant.product_id)
        .bind(7, grant.plan_id)
        .bind(8, grant.seats)
        .bind(9, grant.subscription_code)
        .bind(10, grant.start_date)
        .bind(11, grant.end_date)
        .bind(12, grant.billing_cycle)
        .bind(13, grant.auto_renewal)
        .bind(14, grant.provisioned)
        .bind(15, grant.user_enabled)
        .bind(16, grant.provisioned_at)
        .bind(17, grant.coupon_discount)
        .bind(18, now)
        .run();
    return connection.changes() == 1;
}

std::vector<GrantView> grants_of_party(const Connection& connection, const std::string& party_id) {
    auto rows = connection.prepare(
        std::string("SELECT ") + kGrantColumns +
        ", o.payment_ref AS payment_ref, o.card_brand AS card_brand, o.card_last4 AS card_last4, "
        "o.coupon_code AS coupon_code FROM grants g JOIN orders o ON o.id = g.order_id "
        "WHERE g.party_id = ? ORDER BY o.created_at, o.rowid, g.position");
    rows.bind(1, party_id);
    std::vector<GrantView> grants;
    while (rows.step()) {
        grants.push_back({read_grant(rows), rows.text("payment_ref"), rows.text("card_brand"),
                          rows.text("card_last4"), rows.text("coupon_code")});
    }
    return grants;
}

std::vector<GrantRow> all_grants(const Connection& connection) {
    auto rows = connection.prepare(
        std::string("SELECT ") + kGrantColumns +
        " FROM grants g JOIN orders o ON o.id = g.order_id "
        "ORDER BY o.created_at, o.rowid, g.position");
    std::vector<GrantRow> grants;
    while (rows.step()) grants.push_back(read_grant(rows));
    return grants;
}

std::optional<std::string> grant_owner(const Connection& connection, const std::string& id) {
    auto row = connection.prepare("SELECT party_id FROM grants WHERE id = ?");
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    return row.text("party_id");
}

void set_auto_renewal(const Connection& connection, const std::string& id, bool auto_renewal) {
    connection.prepare("UPDATE grants SET auto_renewal = ? WHERE id = ?")
        .bind(1, auto_renewal)
        .bind(2, id)
        .run();
}

}  // namespace meridel::platform::billing
