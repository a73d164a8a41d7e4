#pragma once

#include <optional>

#include "billing/order_store.hpp"
#include "billing/pricing.hpp"

namespace meridel::platform::billing {

/// What a grant is charged: whole dollars per seat per month (for a flat plan, its monthly
/// price) and what the grant adds to the monthly run rate. None where sales set the price.
struct GrantPrices {
    std::optional<Money> unit_price;
    std::optional<Money> monthly_amount;
};

/// The prices of an order line by the tables in force when it is ordered.
GrantPrices line_prices(const CartLine& line, const PriceTables& tables = price_tables());

/// The prices the grant's order kept; a grant sold before orders kept them is priced by the
/// tables, as its order was.
GrantPrices grant_prices(const GrantRow& grant);

/// What the grant adds to its organisation's monthly run rate: nothing once it has expired.
Money run_rate_amount(const GrantRow& grant);

}  // namespace meridel::platform::billing
