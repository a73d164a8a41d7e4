/*
 * Checks the pricing, payment and calendar functions of checkout by calling them directly, with no
 * server or database. Orders go through price_order(), which is given the cart, the cycle, an
 * optional coupon and the date of today as text, so results do not depend on the real clock.
 * Amounts are whole numbers, and failures are compared by their error word. The last two tests
 * cover the date arithmetic that decides how long a purchase runs.
 */
#include <gtest/gtest.h>

#include "billing/calendar.hpp"
#include "billing/checkout.hpp"

namespace meridel::platform::billing {
namespace {

// Sets only the code, kind and value. Dates, minimum and use limits keep the defaults of Coupon,
// so a case that needs one of them sets it itself.
Coupon coupon(std::string kind, Money value) {
    Coupon c;
    c.code = "SAVE";
    c.discount_kind = std::move(kind);
    c.discount_value = value;
    return c;
}

TEST(Checkout, RefusesMalformedOrdersWithTheirWord) {
    // The cart for the cases about the billing cycle, so that the cart cannot be the cause of
    // their refusal.
    const std::vector<CartLine> good = {{"zorvmail", "team", 5}};
    const struct {
        const char* name;
        std::vector<CartLine> items;
        const char* cycle;
        const char* error;
    } cases[] = {
        {"an empty cart", {}, "annual", "empty_cart"},
        {"an unknown product",
         {{"zorvmail", "team", 5}, {"retired-product", "team", 1}},
         "annual",
         "unknown_product"},
        {"a bundle member sold only in its bundle",
         {{"zorvcomply", "team", 1}},
         "annual",
         "unknown_product"},
        {"an id in other letter case", {{"ZorvMail", "team", 1}}, "annual", "unknown_product"},
        {"an unknown plan, which the page would show as team",
         {{"zorvmail", "gold", 1}},
         "annual",
         "unknown_plan"},
        {"an empty plan id", {{"zorvmail", "", 1}}, "monthly", "unknown_plan"},
        {"no seats", {{"zorvmail", "team", 0}}, "annual", "invalid_seats"},
        {"negative seats", {{"bundle.crm", "team", -3}}, "annual", "invalid_seats"},
        {"seats above the bound",
         {{"bundle.crm", "team", kMaxSeats + 1}},
         "annual",
         "invalid_seats"},
        {"an unknown cycle", good, "weekly", "invalid_billing_cycle"},
        {"a cycle in other letter case", good, "Annual", "invalid_billing_cycle"},
    };
    for (const auto& c : cases) {
        const auto order = price_order(c.items, c.cycle, std::nullopt, "2025-06-01");
        // ASSERT rather than EXPECT, because the next line reads failure(), which has a meaning
        // only for a refused order.
        ASSERT_FALSE(order) << c.name;
        EXPECT_EQ(order.failure().word, c.error) << c.name;
    }
}

TEST(Checkout, ComputesEveryAmountFromIdsAndSeats) {
    // One line per sort of price: a bundle, a plan without a listed amount, and a product at the
    // highest number of seats allowed.
    const std::vector<CartLine> items = {{"bundle.crm", "team", 25},
                                         {"zorvmail", "sovereign", 2},
                                         {"zorvbank", "enterprise", kMaxSeats}};
    const auto order = price_order(items, "annual", std::nullopt, "2025-06-01");
    // The streamed text is evaluated only when the assertion fails, so failure() is not called on
    // a successful order.
    ASSERT_TRUE(order) << order.failure().detail;
    ASSERT_EQ(order->lines.size(), 3u);
    EXPECT_TRUE(order->lines[0].bundle);
    EXPECT_EQ(order->lines[0].monthly_amount, 975);
    // A plan without a listed amount adds nothing to the subtotal but sets needs_contact: 975 +
    // 280000 = 280975 comes from the other two lines alone.
    EXPECT_FALSE(order->lines[1].monthly_amount.has_value());
    EXPECT_EQ(order->lines[2].monthly_amount, 280000);
    EXPECT_EQ(order->monthly_subtotal, 280975);
    EXPECT_TRUE(order->needs_contact);
    // Twelve months of 280975 are 3371700. The annual discount of 15 % is 505755, which leaves
    // 2865945 due today.
    EXPECT_EQ(order->cycle.annual_gross, 3371700);
    EXPECT_EQ(order->discount, 505755);
    EXPECT_EQ(order->total_today, 2865945);
    EXPECT_TRUE(order->coupon_code.empty());

    // The same cart paid monthly gets no discount, so the total is the plain subtotal.
    const auto monthly = price_order(items, "monthly", std::nullopt, "2025-06-01");
    EXPECT_EQ(monthly->discount, 0);
    EXPECT_EQ(monthly->total_today, 280975);
}

TEST(Checkout, TakesTheCouponOffTheAmountDueOrRefusesTheOrder) {
    const std::vector<CartLine> team25 = {{"zorvmail", "team", 25}};  // 300 a month, 3060 a year
    const struct {
        const char* name;
        const char* cycle;
        std::optional<CouponRequest> request;
        Money coupon_discount;
        Money total_today;
        const char* error;
    } cases[] = {
        {"no coupon", "annual", std::nullopt, 0, 3060, ""},
        {"10 % of the annual net", "annual", CouponRequest{"save", coupon("percent", 10)}, 306,
         2754, ""},
        {"an amount larger than everything due", "annual",
         CouponRequest{"SAVE", coupon("amount", 5000)}, 3060, 0, ""},
        {"an amount on the monthly cycle", "monthly", CouponRequest{"SAVE", coupon("amount", 50)},
         50, 250, ""},
        {"a code without a record", "annual", CouponRequest{"SAVE", std::nullopt}, 0, 0,
         "coupon_unknown"},
        {"a record of another code", "annual", CouponRequest{"OTHER", coupon("amount", 50)}, 0, 0,
         "coupon_unknown"},
        {"a minimum the monthly amount misses", "monthly",
         CouponRequest{"SAVE",
                       [] {
                           auto c = coupon("amount", 50);
                           c.min_subtotal = 1000;
                           return c;
                       }()},
         0, 0, "coupon_min_subtotal_not_met"},
        {"a used-up coupon", "annual",
         CouponRequest{"SAVE",
                       [] {
                           auto c = coupon("amount", 50);
                           c.max_uses = 3;
                           c.uses_count = 3;
                           return c;
                       }()},
         0, 0, "coupon_exhausted"},
    };
    for (const auto& c : cases) {
        const auto order = price_order(team25, c.cycle, c.request, "2025-06-01");
        // An empty error word marks a case that must succeed, so its first character decides which
        // half of the checks applies.
        if (*c.error) {
            ASSERT_FALSE(order) << c.name;
            EXPECT_EQ(order.failure().word, c.error) << c.name;
            continue;
        }
        ASSERT_TRUE(order) << c.name << ": " << order.failure().word;
        EXPECT_EQ(order->coupon_discount, c.coupon_discount) << c.name;
        EXPECT_EQ(order->total_today, c.total_today) << c.name;
        // The order keeps the code in its stored form: the first coupon case types "save" and
        // still expects "SAVE".
        EXPECT_EQ(order->coupon_code, c.request ? "SAVE" : "") << c.name;
    }
}

TEST(Checkout, KeepsOfACardOnlyAKnownBrandAndFourDigits) {
    const struct {
        PaymentChoice choice;
        const char* status;  // empty: refused
        const char* error;
    } cases[] = {
        {{"card", "visa", "4242"}, "succeeded", ""},
        {{"bank", "visa", "4242"}, "pending", ""},
        {{"invoice", "", ""}, "invoiced", ""},
        {{"card", "visa", "4242424242424242"}, "", "invalid_card"},
        {{"card", "visa", "424"}, "", "invalid_card"},
        {{"card", "visa", "42a2"}, "", "invalid_card"},
        {{"card", "bitcoin", "4242"}, "", "invalid_card"},
        {{"cash", "", ""}, "", "invalid_payment_method"},
    };
    for (const auto& c : cases) {
        const auto terms = payment_terms(c.choice);
        if (!*c.status) {
            EXPECT_EQ(terms.failure().word, c.error) << c.choice.method << c.choice.card_last4;
            continue;
        }
        ASSERT_TRUE(terms) << c.choice.method;
        EXPECT_EQ(terms->status, c.status);
        // Bank and invoice orders carry no card, whatever the page sent.
        EXPECT_EQ(terms->card_last4, c.choice.method == "card" ? c.choice.card_last4 : "");
    }
}

TEST(Checkout, GrantsRunACalendarMonthOrYear) {
    const struct {
        BillingCycle cycle;
        const char* today;
        const char* end;
    } cases[] = {
        {BillingCycle::monthly, "2025-06-15", "2025-07-15"},
        {BillingCycle::monthly, "2025-12-31", "2026-01-31"},
        {BillingCycle::monthly, "2025-01-31", "2025-02-28"},
        {BillingCycle::monthly, "2024-01-31", "2024-02-29"},
        {BillingCycle::annual, "2024-02-29", "2025-02-28"},
        {BillingCycle::annual, "2025-06-15", "2026-06-15"},
    };
    for (const auto& c : cases) {
        const auto period = grant_period(c.cycle, c.today);
        EXPECT_EQ(period.start_date, c.today);
        EXPECT_EQ(period.end_date, c.end) << c.today;
    }
}

TEST(Calendar, WritesAndChecksUtcDates) {
    EXPECT_EQ(utc_date(0), "1970-01-01");
    // This second and the next one straddle midnight UTC: 1709251200 is exactly 19783 days of
    // 86400 seconds, and one second less still belongs to the leap day.
    EXPECT_EQ(utc_date(1'709'251'199), "2024-02-29");  // 23:59:59 UTC
    EXPECT_EQ(utc_date(1'709'251'200), "2024-03-01");
    // In turn: a leap day in a common year, month 13, a month without its leading zero, a trailing
    // character, nothing, and a date without hyphens.
    for (const char* text :
         {"2025-02-29", "2025-13-01", "2025-6-01", "2025-06-01x", "", "20250601"}) {
        EXPECT_FALSE(is_date(text)) << text;
    }
    EXPECT_TRUE(is_date("2024-02-29"));
    // A bad date gives an empty result, so callers must check it before use.
    EXPECT_FALSE(add_months("not a date", 1).has_value());
}

}  // namespace
}  // namespace meridel::platform::billing
