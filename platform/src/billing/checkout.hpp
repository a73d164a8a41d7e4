#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "billing/calendar.hpp"
#include "billing/coupons.hpp"
#include "billing/pricing.hpp"
#include "core/result.hpp"

namespace meridel::platform::billing {

/// The seat bound of the product pages' seat fields; more is not an order a page can make.
inline constexpr std::int64_t kMaxSeats = 10000;

/// The coupon an order names: the code as sent and the record found for it (none if no record).
struct CouponRequest {
    std::string code;
    std::optional<Coupon> record;
};

struct PricedLine {
    CartLine line;
    /// None for a line whose price sales set.
    std::optional<Money> monthly_amount;
    bool bundle = false;
};

/// Every amount of an order, computed here from ids and seats alone.
struct PricedOrder {
    BillingCycle billing_cycle = BillingCycle::annual;
    std::vector<PricedLine> lines;
    Money monthly_subtotal = 0;
    bool needs_contact = false;
    CycleAmounts cycle;
    /// The annual discount for an annual order, 0 for a monthly one.
    Money discount = 0;
    /// The applied coupon's code as stored, empty without a coupon.
    std::string coupon_code;
    Money coupon_discount = 0;
    /// The amount due for the cycle less the coupon, never below 0.
    Money total_today = 0;
};

/// Checks and prices an order. Refusals, with nothing priced: "empty_cart", "unknown_product"
/// (an id the sellable catalogue lacks), "unknown_plan", "invalid_seats" (outside 1 to
/// kMaxSeats), "invalid_billing_cycle", and a coupon's own error word when the coupon named does
/// not apply to the amount due on `today` — the order is refused rather than charged more than
/// the page showed.
Result<PricedOrder> price_order(std::span<const CartLine> items, std::string_view billing_cycle,
                                const std::optional<CouponRequest>& coupon, std::string_view today,
                                const PriceTables& tables = price_tables());

/// How the order is paid: "card", "bank" or "invoice", and for cards the brand and last four
/// digits (the only card data ever kept).
struct PaymentChoice {
    std::string method;
    std::string card_brand;
    std::string card_last4;
};

struct PaymentTerms {
    std::string method;
    /// "succeeded" for a card (the local platform has no card processor), "pending" for a bank
    /// transfer until the money arrives, "invoiced" for an invoice with its payment term.
    std::string status;
    /// Empty unless paid by card.
    std::string card_brand;
    std::string card_last4;
};

/// Refusals: "invalid_payment_method", and for cards "invalid_card" (an unknown brand key or
/// anything but four digits as the last four).
Result<PaymentTerms> payment_terms(const PaymentChoice& choice);

struct GrantPeriod {
    DateText start_date;
    DateText end_date;
};

/// A grant bought on `today` runs one calendar month or one calendar year.
GrantPeriod grant_period(BillingCycle cycle, std::string_view today);

}  // namespace meridel::platform::billing
