#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "billing/price_tables.hpp"

namespace meridel::platform::billing {

/// One line of an order: a product on a plan with a seat count.
struct CartLine {
    std::string product_id;
    std::string plan_id;
    std::int64_t seats = 1;
};

struct MonthlyTotals {
    Money monthly_base = 0;
    /// A line whose price sales set; it adds nothing to any amount.
    bool needs_contact = false;
};

enum class BillingCycle { monthly, annual };

struct CycleAmounts {
    Money annual_gross = 0;
    Money annual_discount = 0;
    Money annual_net = 0;
    /// The monthly base for a monthly cycle, the annual net for an annual one.
    Money amount_due = 0;
};

/// "monthly" or "annual"; nothing for any other text.
std::optional<BillingCycle> parse_billing_cycle(std::string_view text);
std::string_view billing_cycle_text(BillingCycle cycle);

/// The line's monthly amount, or none when sales set it. A bundle costs its seat price per seat
/// whatever plan the line carries; anything else is priced by its plan (unknown ids as "team").
std::optional<Money> line_monthly_amount(const CartLine& line,
                                         const PriceTables& tables = price_tables());

MonthlyTotals monthly_totals(std::span<const CartLine> lines,
                             const PriceTables& tables = price_tables());

/// Twelve months less the annual discount, rounded to whole dollars with halves upward.
CycleAmounts cycle_amounts(Money monthly_base, BillingCycle cycle,
                           const PriceTables& tables = price_tables());

}  // namespace meridel::platform::billing
