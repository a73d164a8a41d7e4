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
    /// For a renewal: the grant it renews and the term it pays for (the grant's first is 1).
    std::string renewal_of;
    std::int64_t renewal_term = 0;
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
    /// "active", "grace" or "expired".
    std::string status = "active";
    /// Terms paid; the current one ends `terms` cycles after the start date.
    std::int64_t terms = 1;
    /// Empty unless in grace.
    std::string grace_until;
    /// Empty unless a renewal charge failed.
    std::string last_attempt_on;
    /// As the order priced them; none for a price that sales set or that was never kept.
    std::optional<Money> unit_price;
    std::optional<Money> monthly_amount;
};

/// A grant with what it shares with its order.
struct GrantView {
    GrantRow grant;
    std::string payment_ref;
    std::string card_brand;
    std::string card_last4;
    std::string coupon_code;
};

/// Inserts the order; false (and nothing written) when its payment reference is taken, or when
/// it renews a grant's term that another order renews already.
bool insert_order(const Connection& connection, const OrderRow& order, std::int64_t now);

/// Inserts the grant; false (and nothing written) when its subscription code is taken.
bool insert_grant(const Connection& connection, const GrantRow& grant, std::int64_t now);

/// The party's grants, oldest order first, each order's lines in cart order.
std::vector<GrantView> grants_of_party(const Connection& connection, const std::string& party_id);

/// Every grant of the organisations of one page of the client listing (`kClientPageTenants`),
/// in the order they were bought.
std::vector<GrantRow> grants_of_clients_page(const Connection& connection, std::int64_t offset,
                                             std::int64_t limit);

/// The grant of the tenant for `product_id` that is still live (active or in grace), if any.
std::optional<GrantRow> live_grant(const Connection& connection, const std::string& tenant_id,
                                   const std::string& product_id);

std::optional<GrantRow> find_grant(const Connection& connection, const std::string& id);

/// Who an order was billed to: its billing address, company and country (the other fields
/// are left empty).
std::optional<OrderRow> order_billing(const Connection& connection, const std::string& id);

/// The ids of grants with something due on `today`: live grants whose term ends by then, and
/// grants in grace not yet tried that day. Oldest term end first.
std::vector<std::string> grants_due(const Connection& connection, const std::string& today);

/// Whether an order renews grant `grant_id` for term `term` already.
bool renewal_exists(const Connection& connection, const std::string& grant_id, std::int64_t term);

/// Writes where the grant stands in its cycle: status, terms, end date and grace.
void save_grant_cycle(const Connection& connection, const GrantRow& grant);

/// A repurchase: the grant's seats and kept prices after it took more seats.
void update_grant_seats(const Connection& connection, const GrantRow& grant);

/// The party that owns grant `id`, if the grant exists.
std::optional<std::string> grant_owner(const Connection& connection, const std::string& id);

void set_auto_renewal(const Connection& connection, const std::string& id, bool auto_renewal);

}  // namespace meridel::platform::billing
