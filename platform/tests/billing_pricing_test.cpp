/*
 * Checks the pricing of carts and the loading of the tables it rests on. Shared carts from a JSON
 * file go through the line, total and billing-cycle functions in turn, and the results are
 * gathered into one JSON object to compare with the expected one. The other tests look up plans
 * and products in the built-in tables, then feed handwritten table texts to the parser, which must
 * refuse the bad ones and price correctly from the good one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "billing/price_tables.hpp"
#include "billing/pricing.hpp"

namespace meridel::platform::billing {
namespace {

// The path comes from a macro set by the build. If the file can't be opened the text stays empty
// and `parse` throws, so the test fails rather than passing without carts.
nlohmann::json priced_carts() {
    std::ifstream file(MERIDEL_PRICED_CARTS);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The same carts and amounts are checked against the portal's pricing by its own tests, so a
// difference in either program's rules or tables fails one side.
TEST(Pricing, PricesTheSharedCartsExactlyAsThePortal) {
    const auto carts = priced_carts().at("carts");
    // Without this an empty list would skip the loop and pass with nothing compared.
    ASSERT_FALSE(carts.empty());
    for (const auto& cart : carts) {
        SCOPED_TRACE(cart.at("name").get<std::string>());
        std::vector<CartLine> lines;
        for (const auto& item : cart.at("items")) {
            lines.push_back({item.at("product_id").get<std::string>(),
                             item.at("plan_id").get<std::string>(),
                             item.at("seats").get<std::int64_t>()});
        }
        // Made an array explicitly because a default JSON value is null, which would not equal the
        // `[]` of a cart without items.
        nlohmann::json amounts = nlohmann::json::array();
        for (const auto& line : lines) {
            const auto amount = line_monthly_amount(line);
            // A line without an amount is written as null instead of being left out, so each
            // amount keeps the position of its item.
            amounts.push_back(amount ? nlohmann::json(*amount) : nlohmann::json(nullptr));
        }
        const auto totals = monthly_totals(lines);
        const auto annual = cycle_amounts(totals.monthly_base, BillingCycle::annual);
        const nlohmann::json computed = {
            {"line_amounts", amounts},
            {"monthly_base", totals.monthly_base},
            {"needs_contact", totals.needs_contact},
            {"annual_gross", annual.annual_gross},
            {"annual_discount", annual.annual_discount},
            {"annual_net", annual.annual_net},
            {"due_monthly", cycle_amounts(totals.monthly_base, BillingCycle::monthly).amount_due},
            {"due_annual", annual.amount_due},
        };
        // Whole objects are compared, so a key missing from or added to the expected record fails
        // as well as a wrong amount.
        EXPECT_EQ(computed, cart.at("expected"));
    }
}

TEST(Pricing, CompiledInTablesHoldThePlansAndEverySellableBundle) {
    const auto& tables = price_tables();
    // Stops the test on a wrong count, since the next line indexes the list.
    ASSERT_EQ(tables.plans.size(), 4u);
    EXPECT_EQ(tables.plans[1].plan_id, "team");
    // `plan_for` answers an unknown id with the team plan, so a caller can't tell from it that the
    // id was wrong.
    EXPECT_EQ(tables.plan_for("no-such-plan").plan_id, "team");
    // A plan may exist without a monthly price, so callers must check for one before using it.
    EXPECT_FALSE(tables.find_plan("sovereign")->price_monthly.has_value());
    EXPECT_TRUE(tables.is_bundle("bundle.crm"));
    EXPECT_TRUE(tables.is_sellable("zorvmail"));
    EXPECT_FALSE(tables.is_bundle("zorvmail"));
    // A bundle member is sold only inside its bundle.
    EXPECT_FALSE(tables.is_sellable("zorvcomply"));
}

TEST(Pricing, RefusesTablesItCannotPriceFrom) {
    const std::string products = R"({"bundles": ["bundle.x"], "singles": ["one"]})";
    // Only a fragment, without outer braces, so that each text below can splice it in beside its
    // own fields.
    const std::string plans =
        R"("plans": [{"planId": "free", "priceMonthly": 0, "unit": "per organisation"},
                     {"planId": "team", "priceMonthly": 12, "unit": "per seat / month"}])";
    const struct {
        const char* name;
        std::string pricing;
    } cases[] = {
        {"a bundle without a seat price",
         R"({"annualDiscountPercent": 15, )" + plans + R"(, "bundleSeatPricesMonthly": {}})"},
        {"a negative seat price", R"({"annualDiscountPercent": 15, )" + plans +
                                      R"(, "bundleSeatPricesMonthly": {"bundle.x": -1}})"},
        {"a fractional price",
         R"({"annualDiscountPercent": 15, "plans": [{"planId": "a", "priceMonthly": 1.5,
             "unit": "seat"}, {"planId": "b", "unit": "x"}],
             "bundleSeatPricesMonthly": {"bundle.x": 1}})"},
        {"a single plan", R"({"annualDiscountPercent": 15, "plans": [{"planId": "a", "unit": "x"}],
                              "bundleSeatPricesMonthly": {"bundle.x": 1}})"},
        {"no discount", R"({)" + plans + R"(, "bundleSeatPricesMonthly": {"bundle.x": 1}})"},
        {"broken JSON", "{"},
    };
    for (const auto& c : cases) {
        // Unparsable JSON and unusable values give the same failure word, so the case name is what
        // tells them apart in a report.
        EXPECT_EQ(parse_price_tables(c.pricing, products).failure().word, "bad_price_tables")
            << c.name;
    }
    // Uses the same plans and products as several refused cases, which shows that those are
    // refused for the field they change and not for the shared parts.
    const std::string good = R"({"annualDiscountPercent": 15, )" + plans +
                             R"(, "bundleSeatPricesMonthly": {"bundle.x": 7}})";
    const auto tables = parse_price_tables(good, products);
    ASSERT_TRUE(tables) << tables.failure().detail;
    // Three seats at the bundle's 7 make 21, with nothing added for the free plan. The second
    // argument makes the price come from the tables just parsed.
    EXPECT_EQ(line_monthly_amount({"bundle.x", "free", 3}, *tables), 21);
}

}  // namespace
}  // namespace meridel::platform::billing
