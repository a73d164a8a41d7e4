#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "billing/price_tables.hpp"
#include "db/database.hpp"

namespace meridel::platform::billing {

struct OrderRow {
    std::string id;
    std::string party_id;
    std::string tenant_id;
    std::string payment_ref;
    std::string status;
    std::string billing_cycle;
    std::string payment_method;
    /// Empty unless paid by card.
    std::string card_brand;
    std::string card_last4;
    std::string billing_email;
    std::string company_name;
    std::string country;
    Money monthly_subtotal = 0;
    Money discount = 0;
    /// Empty without a coupon.
    std::string coupon_code;
    Money coupon_discount = 0;
    Money total_today = 0;
};

struct GrantRow {
    std::string id;
    std::string order_id;
    std::int64_t position = 0;
    std::string party_id;
    std::string tenant_id;
    std::string product_id;
    std::string plan_id;
    std::int64_t seats = 1;
    std::string subscription_code;
    std::string start_date;
    std::string end_date;
    std::string billing_cycle;
    bool auto_renewal = true;
    bool provisioned = true;
    bool user_enabled = true;
    std::int64_t provisioned_at = 0;
    /// This grant's part of the order's coupon discount.
    Money coupon_discount = 0;
};

/// A grant with what it shares with its order.
struct GrantView {
    GrantRow grant;
    std::string payment_ref;
    std::string card_brand;
    std::string card_last4;
    std::string coupon_code;
};

/// Inserts the order; false (and nothing written) when its payment reference is taken.
bool insert_order(const Connection& connection, const OrderRow& order, std::int64_t now);

/// Inserts the grant; false (and nothing written) when its subscription code is taken.
bool insert_grant(const Connection& connection, const GrantRow& grant, std::int64_t now);

/// The party's grants, oldest order first, each order's lines in cart order.
std::vector<GrantView> grants_of_party(const Connection& connection, const std::string& party_id);

/// Every grant of every tenant, in the same order.
std::vector<GrantRow> all_grants(const Connection& connection);

/// The party that owns grant `id`, if the grant exists.
std::optional<std::string> grant_owner(const Connection& connection, const std::string& id);

void set_auto_renewal(const Connection& connection, const std::string& id, bool auto_renewal);

}  // namespace meridel::platform::billing
