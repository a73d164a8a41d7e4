/*
 * Turns two JSON texts, the price table and the list of sellable products, into one PriceTables
 * value and answers lookups on it. The parsing helpers throw on a missing key, a wrong type or a
 * broken rule, and parse_price_tables turns such an exception into a failed Result. price_tables()
 * parses the embedded texts on first use and then hands out the same object, so pointers and
 * references from its lookups stay valid while the program runs.
 */
#include "billing/price_tables.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace meridel::platform::billing {
namespace {

// The integer check comes before the conversion because get<Money>() would cut 19.99 to 19 without
// complaint. A price of 0 is accepted.
Money price_from(const nlohmann::json& value) {
    if (!value.is_number_integer() || value.get<Money>() < 0) {
        throw std::invalid_argument("prices are whole dollars, not below 0");
    }
    return value.get<Money>();
}

// Repeated ids collapse into one. The transparent comparator std::less<> lets the lookups search
// with a string_view without building a string.
std::set<std::string, std::less<>> id_set(const nlohmann::json& list) {
    std::set<std::string, std::less<>> ids;
    for (const auto& id : list) ids.insert(id.get<std::string>());
    return ids;
}

PriceTables tables_from(const nlohmann::json& pricing, const nlohmann::json& products) {
    PriceTables tables;
    tables.annual_discount_percent = pricing.at("annualDiscountPercent").get<int>();
    if (tables.annual_discount_percent < 0 || tables.annual_discount_percent > 100) {
        throw std::invalid_argument("the annual discount is a percentage");
    }
    for (const auto& plan : pricing.at("plans")) {
        PlanPrice price;
        price.plan_id = plan.at("planId").get<std::string>();
        // A missing or null price stays empty, which pricing reports as a line for sales to price;
        // storing 0 here would make the plan free.
        if (plan.contains("priceMonthly") && !plan.at("priceMonthly").is_null()) {
            price.price_monthly = price_from(plan.at("priceMonthly"));
        }
        // The search is case-sensitive: "seats" matches, "Seat" does not.
        price.per_seat = plan.at("unit").get<std::string>().find("seat") != std::string::npos;
        tables.plans.push_back(std::move(price));
    }
    // Unknown plan ids price as the second plan, so there must be one.
    if (tables.plans.size() < 2) throw std::invalid_argument("the plan table needs two plans");
    for (const auto& [product_id, price] : pricing.at("bundleSeatPricesMonthly").items()) {
        tables.bundle_prices.push_back({product_id, price_from(price)});
    }
    tables.bundles = id_set(products.at("bundles"));
    tables.singles = id_set(products.at("singles"));
    // Without this check, line_monthly_amount would fall through and charge such a bundle at its
    // plan's price.
    for (const auto& bundle : tables.bundles) {
        if (!tables.bundle_seat_price(bundle)) {
            throw std::invalid_argument("the bundle " + bundle + " has no seat price");
        }
    }
    return tables;
}

}  // namespace

// The pointer leads into the plans vector, so it lasts only as long as these tables stay alive and
// unchanged.
const PlanPrice* PriceTables::find_plan(std::string_view plan_id) const {
    const auto found = std::find_if(plans.begin(), plans.end(),
                                    [&](const PlanPrice& plan) { return plan.plan_id == plan_id; });
    return found == plans.end() ? nullptr : &*found;
}

// at(1) throws on a table with fewer than two plans; parsed tables have been checked for that,
// tables filled by hand have not.
const PlanPrice& PriceTables::plan_for(std::string_view plan_id) const {
    const PlanPrice* plan = find_plan(plan_id);
    return plan ? *plan : plans.at(1);
}

std::optional<Money> PriceTables::bundle_seat_price(std::string_view product_id) const {
    for (const auto& price : bundle_prices) {
        if (price.product_id == product_id) return price.seat_price_monthly;
    }
    return std::nullopt;
}

bool PriceTables::is_bundle(std::string_view product_id) const {
    return bundles.find(product_id) != bundles.end();
}

bool PriceTables::is_sellable(std::string_view product_id) const {
    return is_bundle(product_id) || singles.find(product_id) != singles.end();
}

Result<PriceTables> parse_price_tables(std::string_view pricing_json,
                                       std::string_view sellable_products_json) {
    try {
        return tables_from(nlohmann::json::parse(pricing_json),
                           nlohmann::json::parse(sellable_products_json));
    } catch (const std::exception& error) {
        return fail("bad_price_tables", error.what());
    }
}

const PriceTables& price_tables() {
    // The texts are part of this program, and the build's tests read them: a failure here is a
    // broken build, not a condition to serve around.
    static const PriceTables tables = [] {
        // If this throws, the static stays uninitialised and the next call tries again.
        auto parsed =
            parse_price_tables(embedded_pricing_json(), embedded_sellable_products_json());
        if (!parsed) throw std::logic_error("compiled-in price tables: " + parsed.failure().detail);
        return std::move(parsed).value();
    }();
    return tables;
}

}  // namespace meridel::platform::billing
