/*
 * Sends raw SQL to a freshly migrated SQLite database and checks which statements the schema
 * accepts and which it refuses, with no billing code in between. The fixture seeds the rows the
 * others refer to, small builders compose the INSERT text, and `run` turns the database's verdict
 * into a bool to compare. Statements of one test share one database, so an accepted row stays and
 * the order of the lines matters. Each test starts from a database of its own.
 */
#include <gtest/gtest.h>

#include "db/migrations.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

/// A migrated database with one organisation, its party and a coupon with one use left.
class BillingSchema : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened = Database::open((temp_.path() / "db.sqlite3").string());
        ASSERT_TRUE(opened);
        db_ = std::move(*opened);
        ASSERT_TRUE(migrate(*db_));
        // The tenant goes in first because the party row names it. The coupon starts at 2 uses of
        // 3, so one increment still fits the limit and the next does not.
        run("INSERT INTO tenants VALUES ('t1', 'Acme', 'acme', 'acme.example', 'IN', 0);"
            "INSERT INTO parties VALUES ('p1', 't1', 'ada@acme.example', 'Ada', 'h1', 1, 'x', 0);"
            "INSERT INTO coupons (code, discount_kind, discount_value, max_uses, uses_count) "
            "VALUES ('LAST', 'percent', 10, 3, 2);");
    }

    /// True when SQLite accepted the statement.
    bool run(const std::string& sql) {
        // A DatabaseError alone counts as a refusal; any other exception leaves `run` and fails
        // the test.
        try {
            db_->with([&](const Connection& c) { c.execute(sql); });
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    // Declared before `db_` and so destroyed after it: the database object is gone before its
    // folder object.
    testing::TemporaryFolder temp_;
    std::unique_ptr<Database> db_;
};

// Values are pasted between quotes without escaping, so no argument may contain a single quote.
std::string card(const std::string& id, const std::string& last4, const std::string& name,
                 int is_default) {
    return "INSERT INTO payment_methods (id, party_id, tenant_id, brand, last4, expiry_month, "
           "expiry_year, cardholder_name, is_default, created_at) VALUES ('" +
           id + "', 'p1', 't1', 'visa', '" + last4 + "', 12, 2030, '" + name + "', " +
           std::to_string(is_default) + ", 0)";
}

std::string order(const std::string& id, const std::string& method, const std::string& brand,
                  const std::string& last4) {
    // Turns an empty string into SQL NULL and quotes the others: "visa" becomes 'visa', while ""
    // becomes NULL without quotes. A bank order thus has no card brand or digits at all, rather
    // than empty ones.
    const auto text = [](const std::string& value) {
        return value.empty() ? std::string("NULL") : "'" + value + "'";
    };
    return "INSERT INTO orders (id, party_id, tenant_id, payment_ref, status, billing_cycle, "
           "payment_method, card_brand, card_last4, billing_email, company_name, country, "
           "monthly_subtotal, discount, total_today, created_at) VALUES ('" +
           id + "', 'p1', 't1', 'PAY-" + id + "', 'succeeded', 'annual', '" + method + "', " +
           text(brand) + ", " + text(last4) + ", 'a@acme.example', 'Acme', 'IN', 1, 0, 1, 0)";
}

TEST_F(BillingSchema, HasNoPlaceForACardNumberOrSecurityCode) {
    // Every row has a fresh id, and the refused cards are not default cards, so neither a repeated
    // key nor a second default can be the cause of a refusal. The accepted rows come from the same
    // builders, which shows that the statement's form is sound and the refused value decides.
    const struct {
        const char* name;
        std::string sql;
        bool stored;
    } cases[] = {
        {"a saved card", card("c1", "4242", "Ada Lovelace", 1), true},
        {"a full number as last four", card("c2", "4242424242424242", "Ada", 0), false},
        {"a security code as last four", card("c3", "123", "Ada", 0), false},
        {"a number in the cardholder name", card("c4", "4242", "4242 4242 4242 4242", 0), false},
        {"a card order", order("o1", "card", "visa", "4242"), true},
        {"a card order with a full number", order("o2", "card", "visa", "4000056655665556"), false},
        {"a card order without a card", order("o3", "card", "", ""), false},
        {"a bank order", order("o4", "bank", "", ""), true},
        {"a bank order carrying card digits", order("o5", "bank", "visa", "4242"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.sql), c.stored) << c.name;
}

TEST_F(BillingSchema, KeepsOneDefaultCardSubscriptionCodesUniqueAndCouponUsesCounted) {
    ASSERT_TRUE(run(card("c1", "4242", "Ada", 1)));
    EXPECT_FALSE(run(card("c2", "4444", "Ada", 1))) << "a second default";
    // The refused insert left no row behind, so the id c2 is still free; what changed is the
    // default flag.
    EXPECT_TRUE(run(card("c2", "4444", "Ada", 0)));

    ASSERT_TRUE(run(order("o1", "card", "visa", "4242")));
    const auto grant = [](const std::string& id, int position, const std::string& code) {
        return "INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, "
               "plan_id, seats, subscription_code, start_date, end_date, billing_cycle, "
               "auto_renewal, created_at) VALUES ('" +
               id + "', 'o1', " + std::to_string(position) +
               ", 'p1', 't1', 'zorvmail', 'team', 5, '" + code +
               "', '2025-06-01', '2026-06-01', 'annual', 1, 0)";
    };
    // The two grants differ in id and position, which leaves the repeated code as the clash. The
    // last insert changes one letter of the code and passes.
    EXPECT_TRUE(run(grant("g1", 0, "ZRV-AAAA-BBBB-CCCC")));
    EXPECT_FALSE(run(grant("g2", 1, "ZRV-AAAA-BBBB-CCCC"))) << "a repeated code";
    EXPECT_TRUE(run(grant("g2", 1, "ZRV-AAAA-BBBB-CCCD")));

    const std::string use = "UPDATE coupons SET uses_count = uses_count + 1 WHERE code = 'LAST'";
    EXPECT_TRUE(run(use)) << "the last use";
    EXPECT_FALSE(run(use)) << "one use too many";
}

TEST_F(BillingSchema, TakesOneRenewalOrderPerGrantAndTerm) {
    for (const char* id : {"o1", "o2", "o3"}) ASSERT_TRUE(run(order(id, "bank", "", ""))) << id;
    // The grant must exist before the orders below can name it in `renewal_of`; o1 is the order
    // that bought it, o2 and o3 play the renewals.
    ASSERT_TRUE(
        run("INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, plan_id, "
            "seats, "
            "subscription_code, start_date, end_date, billing_cycle, auto_renewal, created_at) "
            "VALUES ('g1', "
            "'o1', 0, 'p1', 't1', 'zorvmail', 'team', 1, 'ZRV-AAAA-AAAA-AAAA', '2025-01-01', "
            "'2025-02-01', "
            "'monthly', 1, 0)"));
    const auto renews = [&](const char* id, int term) {
        return run("UPDATE orders SET renewal_of = 'g1', renewal_term = " + std::to_string(term) +
                   " WHERE id = '" + id + "'");
    };
    EXPECT_TRUE(renews("o2", 2));
    EXPECT_FALSE(renews("o3", 2)) << "a second order for the same term";
    // o3 kept no trace of its refused update. It now takes term 3 of the same grant, so it is the
    // pair of grant and term that must be unique, not the grant alone.
    EXPECT_TRUE(renews("o3", 3));
    EXPECT_FALSE(run("UPDATE grants SET status = 'lapsed' WHERE id = 'g1'")) << "an unknown status";
}

}  // namespace
}  // namespace meridel::platform
