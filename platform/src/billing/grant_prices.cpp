/*
 * Works out the unit price and monthly amount of order lines and stored grants, preferring the
 * figures a grant has kept over today's tables.
 */
#include "billing/grant_prices.hpp"

namespace meridel::platform::billing {

GrantPrices line_prices(const CartLine& line, const PriceTables& tables) {
    const auto monthly = line_monthly_amount(line, tables);
    // Without a monthly amount both prices stay empty, which is not the same as a price of 0.
    if (!monthly) return {};
    const PlanPrice& plan = tables.plan_for(line.plan_id);
    const bool per_seat = tables.is_bundle(line.product_id) || plan.per_seat;
    // Five seats at 250 a month give 50 per seat; the seat test also rules out a division by zero.
    return {per_seat && line.seats > 0 ? *monthly / line.seats : *monthly, *monthly};
}

GrantPrices grant_prices(const GrantRow& grant) {
    if (grant.monthly_amount) return {grant.unit_price, grant.monthly_amount};
    return line_prices({grant.product_id, grant.plan_id, grant.seats});
}

Money run_rate_amount(const GrantRow& grant) {
    if (grant.status == "expired") return 0;
    // A grant without a price counts as 0 in the sum.
    return grant_prices(grant).monthly_amount.value_or(0);
}

}  // namespace meridel::platform::billing
