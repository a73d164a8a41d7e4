#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "billing/price_tables.hpp"

namespace meridel::platform::billing {

/// A coupon as the billing service keeps it. `discount_kind` is "percent" (value in whole
/// percent) or "amount" (value in whole dollars); any other kind is kept but never applied.
struct Coupon {
    std::string code;
    std::string description;
    std::string discount_kind;
    Money discount_value = 0;
    /// First and last valid day ("YYYY-MM-DD", both included); empty means open-ended.
    std::string start_date;
    std::string end_date;
    Money min_subtotal = 0;
    /// None means unlimited.
    std::optional<std::int64_t> max_uses;
    std::int64_t uses_count = 0;
    bool active = true;
};

/// The outcome of checking a code against a subtotal on a given day.
struct CouponVerdict {
    bool valid = false;
    /// The rule's error word when not valid: "coupon_unknown", "coupon_inactive",
    /// "coupon_expired", "coupon_exhausted", "coupon_min_subtotal_not_met",
    /// "coupon_unsupported_kind".
    std::string error;
    /// What the coupon takes off the subtotal; 0 when not valid.
    Money discount = 0;
};

/// How codes are looked up: trimmed and upper case. Codes are "A"–"Z", "0"–"9", "_" and "-",
/// at most 40 characters; anything else gives an empty key, which names no coupon.
std::string coupon_code_key(std::string_view code);

/// The error word of the first rule the coupon breaks for this subtotal on `today`
/// ("YYYY-MM-DD"), in this order: inactive, outside its dates, used up, subtotal below its
/// minimum, a kind this service cannot apply. Nothing when it applies.
std::optional<std::string_view> coupon_refusal(const Coupon& coupon, Money subtotal,
                                               std::string_view today);

/// What an applicable coupon takes off `amount_due`: a percentage rounded to whole dollars with
/// halves upward, or the amount; never more than the amount due, never below 0.
Money coupon_discount(const Coupon& coupon, Money amount_due);

/// The full check: `coupon` is the record found for the code, or none ("coupon_unknown").
CouponVerdict evaluate_coupon(const std::optional<Coupon>& coupon, Money subtotal,
                              std::string_view today);

}  // namespace meridel::platform::billing
