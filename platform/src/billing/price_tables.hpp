#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace meridel::platform::billing {

/// Whole United States dollars.
using Money = std::int64_t;

/// What pricing needs of a plan; its display texts stay with the portal.
struct PlanPrice {
    std::string plan_id;
    /// None when sales set the price.
    std::optional<Money> price_monthly;
    /// A plan is priced per seat exactly when its unit mentions seats.
    bool per_seat = false;
};

struct BundlePrice {
    std::string product_id;
    Money seat_price_monthly = 0;
};

/// The price rules' data: plans in table order, bundle seat prices, the annual discount, and the
/// products a cart can hold.
struct PriceTables {
    int annual_discount_percent = 0;
    std::vector<PlanPrice> plans;
    std::vector<BundlePrice> bundle_prices;
    std::set<std::string, std::less<>> bundles;
    std::set<std::string, std::less<>> singles;

    [[nodiscard]] const PlanPrice* find_plan(std::string_view plan_id) const;
    /// The plan with that id, else the second plan of the table ("team"), as the portal prices.
    [[nodiscard]] const PlanPrice& plan_for(std::string_view plan_id) const;
    [[nodiscard]] std::optional<Money> bundle_seat_price(std::string_view product_id) const;
    [[nodiscard]] bool is_bundle(std::string_view product_id) const;
    [[nodiscard]] bool is_sellable(std::string_view product_id) const;
};

/// Reads the two shared files: the price table and the portal's list of sellable products.
/// Refuses tables that the rules cannot price from (fewer than two plans, a bundle without a
/// seat price, negative prices).
Result<PriceTables> parse_price_tables(std::string_view pricing_json,
                                       std::string_view sellable_products_json);

/// The tables compiled into this program, read once.
const PriceTables& price_tables();

/// The compiled-in texts (generated at build time from config/).
std::string_view embedded_pricing_json();
std::string_view embedded_sellable_products_json();

}  // namespace meridel::platform::billing
