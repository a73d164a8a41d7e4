/*
 * Reads and writes the orders and grants tables on a connection the caller supplies, so that
 * several calls can belong to one transaction. The queries that load whole grants share one column
 * list and one row reader, and a grant finds its order through order_id. The inserts report a
 * clash as false, which lets a caller tell a repeat from a new purchase. The later updates each
 * write only their own group of columns: cycle, seats with prices, or the renewal flag.
 */
#include "billing/order_store.hpp"

#include "billing/client_store.hpp"
#include "db/query.hpp"

namespace meridel::platform::billing {
namespace {

// Each column is aliased to its bare name because read_grant looks columns up by name; a column
// added there must be added here too. The g. prefix obliges each query using this list to alias
// grants as g, and keeps names such as id and status unambiguous when orders is joined.
constexpr const char* kGrantColumns =
    "g.id AS id, g.order_id AS order_id, g.position AS position, g.party_id AS party_id, "
    "g.tenant_id AS tenant_id, g.product_id AS product_id, g.plan_id AS plan_id, "
    "g.seats AS seats, g.subscription_code AS subscription_code, g.start_date AS start_date, "
    "g.end_date AS end_date, g.billing_cycle AS billing_cycle, g.auto_renewal AS auto_renewal, "
    "g.provisioned AS provisioned, g.user_enabled AS user_enabled, "
    "g.provisioned_at AS provisioned_at, g.coupon_discount AS coupon_discount, "
    "g.status AS status, g.terms AS terms, g.grace_until AS grace_until, "
    "g.last_attempt_on AS last_attempt_on, g.unit_price AS unit_price, "
    "g.monthly_amount AS monthly_amount";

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
    grant.status = row.text("status");
    grant.terms = row.integer("terms");
    // In a GrantRow, empty stands for NULL: it is turned into empty here and back into NULL by
    // save_grant_cycle. grants_due relies on that, since it tests last_attempt_on for NULL.
    grant.grace_until = row.optional_text("grace_until").value_or("");
    grant.last_attempt_on = row.optional_text("last_attempt_on").value_or("");
    // The prices stay optional so that an unknown price is not mistaken for a price of 0.
    grant.unit_price = row.optional_integer("unit_price");
    grant.monthly_amount = row.optional_integer("monthly_amount");
    return grant;
}

}  // namespace

// The conflict clause names no column, so a clash on any unique constraint of the table skips the
// row, and the comparison with 1 turns that into false. Values are bound by position: the
// arguments must follow the order of the column list.
bool insert_order(const Connection& connection, const OrderRow& order, std::int64_t now) {
    // The term is stored only together with renewal_of; an ordinary order gets NULL for both, not
    // the struct's default term 0. SQLite does not treat NULLs as equal in a unique constraint, so
    // ordinary orders cannot clash over that pair.
    return run(connection,
               "INSERT INTO orders (id, party_id, tenant_id, payment_ref, status, billing_cycle, "
               "payment_method, card_brand, card_last4, billing_email, company_name, country, "
               "monthly_subtotal, discount, coupon_code, coupon_discount, total_today, "
               "renewal_of, renewal_term, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
               "ON CONFLICT DO NOTHING",
               order.id, order.party_id, order.tenant_id, order.payment_ref, order.status,
               order.billing_cycle, order.payment_method, null_if_empty(order.card_brand),
               null_if_empty(order.card_last4), order.billing_email, order.company_name,
               order.country, order.monthly_subtotal, order.discount,
               null_if_empty(order.coupon_code), order.coupon_discount, order.total_today,
               null_if_empty(order.renewal_of),
               order.renewal_of.empty() ? std::nullopt : std::optional(order.renewal_term),
               now) == 1;
}

// Only a taken subscription_code is skipped quietly; a clash on another unique constraint is still
// an SQL error. The status, terms, grace_until and last_attempt_on of the struct are not written
// here, so a new row starts with the table's own defaults for them.
bool insert_grant(const Connection& connection, const GrantRow& grant, std::int64_t now) {
    return run(connection,
               "INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, "
               "plan_id, seats, subscription_code, start_date, end_date, billing_cycle, "
               "auto_renewal, provisioned, user_enabled, provisioned_at, coupon_discount, "
               "unit_price, monthly_amount, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
               "ON CONFLICT (subscription_code) DO NOTHING",
               grant.id, grant.order_id, grant.position, grant.party_id, grant.tenant_id,
               grant.product_id, grant.plan_id, grant.seats, grant.subscription_code,
               grant.start_date, grant.end_date, grant.billing_cycle, grant.auto_renewal,
               grant.provisioned, grant.user_enabled, grant.provisioned_at, grant.coupon_discount,
               grant.unit_price, grant.monthly_amount, now) == 1;
}

std::vector<GrantView> grants_of_party(const Connection& connection, const std::string& party_id) {
    // Orders may share a created_at, so rowid breaks the tie before position sorts the lines
    // within one order. Without it the lines of two such orders could interleave.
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

std::vector<GrantRow> grants_of_clients_page(const Connection& connection, std::int64_t offset,
                                             std::int64_t limit) {
    // The two placeholders sit inside kClientPageTenants and are bound limit first, the reverse of
    // this function's parameters. They select tenants, not grants, so the result can hold more
    // than `limit` rows.
    return all_rows(connection,
                    std::string("SELECT ") + kGrantColumns +
                        " FROM grants g JOIN orders o ON o.id = g.order_id WHERE g.tenant_id IN (" +
                        kClientPageTenants + ") ORDER BY o.created_at, o.rowid, g.position",
                    read_grant, limit, offset);
}

std::optional<GrantRow> live_grant(const Connection& connection, const std::string& tenant_id,
                                   const std::string& product_id) {
    // Live means any status but 'expired'. Should several grants match, the oldest is returned,
    // with rowid settling equal creation times.
    return first_row(connection,
                     std::string("SELECT ") + kGrantColumns +
                         " FROM grants g WHERE g.tenant_id = ? AND g.product_id = ? "
                         "AND g.status != 'expired' ORDER BY g.created_at, g.rowid LIMIT 1",
                     read_grant, tenant_id, product_id);
}

std::optional<GrantRow> find_grant(const Connection& connection, const std::string& id) {
    return first_row(connection,
                     std::string("SELECT ") + kGrantColumns + " FROM grants g WHERE g.id = ?",
                     read_grant, id);
}

std::optional<OrderRow> order_billing(const Connection& connection, const std::string& id) {
    // Only three columns are loaded. The amounts in the result are the struct's zeros, which mean
    // "not read" here, so it must not be used for sums or written back as an order.
    return first_row(
        connection, "SELECT billing_email, company_name, country FROM orders WHERE id = ?",
        [](const Statement& row) {
            OrderRow order;
            order.billing_email = row.text("billing_email");
            order.company_name = row.text("company_name");
            order.country = row.text("country");
            return order;
        },
        id);
}

std::vector<std::string> grants_due(const Connection& connection, const std::string& today) {
    // ?1 binds `today` once for all its uses. Dates are compared as text, which follows the
    // calendar only while they share one fixed-width, year-first form. A grant in grace that was
    // tried today stays out until tomorrow; one never tried needs the IS NULL test, because NULL <
    // ?1 is not true in SQL. The id makes the order repeatable among equal end dates.
    return all_rows(connection,
                    "SELECT id FROM grants WHERE (status = 'active' AND end_date <= ?1) "
                    "OR (status = 'grace' AND (last_attempt_on IS NULL OR last_attempt_on < ?1)) "
                    "ORDER BY end_date, id",
                    text_column("id"), today);
}

bool renewal_exists(const Connection& connection, const std::string& grant_id, std::int64_t term) {
    // Only the presence of a row counts, so the selected value is dropped. The order's status is
    // not looked at: an order in any status counts as the renewal.
    return first_row(
               connection,
               "SELECT 1 AS found FROM orders WHERE renewal_of = ? AND renewal_term = ?",
               [](const Statement& row) { return row.integer("found"); }, grant_id, term)
        .has_value();
}

// Overwrites all five columns from the struct, so pass a grant that was loaded and then changed; a
// freshly built one would reset the term count and dates. An unknown id updates no row, and the
// caller is not told.
void save_grant_cycle(const Connection& connection, const GrantRow& grant) {
    run(connection,
        "UPDATE grants SET status = ?, terms = ?, end_date = ?, grace_until = ?, "
        "last_attempt_on = ? WHERE id = ?",
        grant.status, grant.terms, grant.end_date, null_if_empty(grant.grace_until),
        null_if_empty(grant.last_attempt_on), grant.id);
}

// Both prices are written along with the seats, so a caller that changes only the seat count must
// still carry the prices it wants kept.
void update_grant_seats(const Connection& connection, const GrantRow& grant) {
    run(connection, "UPDATE grants SET seats = ?, unit_price = ?, monthly_amount = ? WHERE id = ?",
        grant.seats, grant.unit_price, grant.monthly_amount, grant.id);
}

std::optional<std::string> grant_owner(const Connection& connection, const std::string& id) {
    return first_row(connection, "SELECT party_id FROM grants WHERE id = ?",
                     text_column("party_id"), id);
}

void set_auto_renewal(const Connection& connection, const std::string& id, bool auto_renewal) {
    run(connection, "UPDATE grants SET auto_renewal = ? WHERE id = ?", auto_renewal, id);
}

}  // namespace meridel::platform::billing
