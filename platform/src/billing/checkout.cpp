/*
 * Prices a cart for a billing cycle and optional coupon, and works out the payment terms and grant
 * dates that go with the order. It does no storage of its own: the coupon record and today's date
 * come in as arguments, and the caller writes the results. Pricing stops at the first refusal.
 */
#include "billing/checkout.hpp"

#include <algorithm>

#include "billing/payment_methods.hpp"

namespace meridel::platform::billing {
namespace {

std::optional<Failure> line_refusal(const CartLine& line, const PriceTables& tables) {
    if (!tables.is_sellable(line.product_id)) {
        return fail("unknown_product", "no product " + line.product_id);
    }
    if (!tables.find_plan(line.plan_id)) return fail("unknown_plan", "no plan " + line.plan_id);
    if (line.seats < 1 || line.seats > kMaxSeats) {
        return fail("invalid_seats", "seats must be 1 to " + std::to_string(kMaxSeats));
    }
    return std::nullopt;
}

}  // namespace

Result<PricedOrder> price_order(std::span<const CartLine> items, std::string_view billing_cycle,
                                const std::optional<CouponRequest>& coupon, std::string_view today,
                                const PriceTables& tables) {
    if (items.empty()) return fail("empty_cart", "an order needs at least one line");
    const auto cycle = parse_billing_cycle(billing_cycle);
    if (!cycle) return fail("invalid_billing_cycle", "the cycle is monthly or annual");

    PricedOrder order;
    order.billing_cycle = *cycle;
    for (const auto& item : items) {
        // Checking comes before pricing, so the price functions here and the totals below see only
        // known ids and seats in range.
        if (auto refusal = line_refusal(item, tables)) return std::move(*refusal);
        order.lines.push_back(
            {item, line_monthly_amount(item, tables), tables.is_bundle(item.product_id)});
    }
    const MonthlyTotals totals = monthly_totals(items, tables);
    order.monthly_subtotal = totals.monthly_base;
    order.needs_contact = totals.needs_contact;
    order.cycle = cycle_amounts(totals.monthly_base, *cycle, tables);
    order.discount = *cycle == BillingCycle::annual ? order.cycle.annual_discount : 0;

    if (coupon) {
        // Both codes are compared by key, and a record that belongs to another code is treated as
        // if no record had been found.
        const bool known = coupon->record &&
                           coupon_code_key(coupon->code) == coupon_code_key(coupon->record->code);
        const auto verdict =
            evaluate_coupon(known ? coupon->record : std::nullopt, order.cycle.amount_due, today);
        if (!verdict.valid) return fail(verdict.error, "the coupon does not apply");
        // Reads the record without a test, so this relies on evaluate_coupon never calling a
        // missing coupon valid.
        order.coupon_code = coupon->record->code;
        order.coupon_discount = verdict.discount;
    }
    // A coupon worth 500 against 300 due gives 0, not -200.
    order.total_today = std::max<Money>(order.cycle.amount_due - order.coupon_discount, 0);
    return order;
}

Result<PaymentTerms> payment_terms(const PaymentChoice& choice) {
    // Bank and invoice terms leave the card fields empty even when the choice carried some.
    if (choice.method == "bank") return PaymentTerms{"bank", "pending", {}, {}};
    if (choice.method == "invoice") return PaymentTerms{"invoice", "invoiced", {}, {}};
    if (choice.method != "card") {
        return fail("invalid_payment_method", "payment is by card, bank or invoice");
    }
    if (!is_card_brand(choice.card_brand) || !is_last4(choice.card_last4)) {
        return fail("invalid_card", "a card is kept only as a known brand and four digits");
    }
    return PaymentTerms{"card", "succeeded", choice.card_brand, choice.card_last4};
}

GrantPeriod grant_period(BillingCycle cycle, std::string_view today) {
    const int months = cycle == BillingCycle::annual ? 12 : 1;
    // An annual grant bought on 2024-02-29 ends on 2025-02-28. If today is not a date, the end
    // falls back to the start.
    return {std::string(today), add_months(today, months).value_or(std::string(today))};
}

}  // namespace meridel::platform::billing
