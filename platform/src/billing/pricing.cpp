/*
 * Prices order lines: line_monthly_amount prices one line, monthly_totals adds up the lines, and
 * cycle_amounts turns the monthly sum into what one billing cycle costs. Amounts are whole dollars
 * held as integers, and a line without a price is reported as a missing value or a flag, not as
 * zero.
 */
#include "billing/pricing.hpp"

namespace meridel::platform::billing {

std::optional<BillingCycle> parse_billing_cycle(std::string_view text) {
    if (text == "monthly") return BillingCycle::monthly;
    if (text == "annual") return BillingCycle::annual;
    return std::nullopt;
}

std::string_view billing_cycle_text(BillingCycle cycle) {
    return cycle == BillingCycle::annual ? "annual" : "monthly";
}

std::optional<Money> line_monthly_amount(const CartLine& line, const PriceTables& tables) {
    // Bundles are tested first because their seat price overrides the plan. With parsed tables the
    // inner lookup finds a price for every bundle.
    if (tables.is_bundle(line.product_id)) {
        if (const auto seat_price = tables.bundle_seat_price(line.product_id)) {
            return *seat_price * line.seats;
        }
    }
    const PlanPrice& plan = tables.plan_for(line.plan_id);
    if (!plan.price_monthly) return std::nullopt;
    return plan.per_seat ? *plan.price_monthly * line.seats : *plan.price_monthly;
}

MonthlyTotals monthly_totals(std::span<const CartLine> lines, const PriceTables& tables) {
    MonthlyTotals totals;
    for (const auto& line : lines) {
        if (const auto amount = line_monthly_amount(line, tables)) {
            totals.monthly_base += *amount;
        } else {
            // The loop goes on, so monthly_base then covers only the lines that have a price.
            totals.needs_contact = true;
        }
    }
    return totals;
}

CycleAmounts cycle_amounts(Money monthly_base, BillingCycle cycle, const PriceTables& tables) {
    CycleAmounts amounts;
    amounts.annual_gross = 12 * monthly_base;
    // Whole-dollar arithmetic: adding 50 before dividing by 100 rounds halves upward, as the
    // portal's Math.round does, for every amount that is not negative.
    amounts.annual_discount = (amounts.annual_gross * tables.annual_discount_percent + 50) / 100;
    // Subtracting the rounded discount keeps net plus discount equal to gross. A base of 99 at 15
    // percent gives gross 1188, discount (17820 + 50) / 100 = 178 and net 1010.
    amounts.annual_net = amounts.annual_gross - amounts.annual_discount;
    amounts.amount_due = cycle == BillingCycle::annual ? amounts.annual_net : monthly_base;
    return amounts;
}

}  // namespace meridel::platform::billing
