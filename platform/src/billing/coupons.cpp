/*
 * Decides whether a coupon applies and what it takes off, working on values alone without database
 * or clock. A typed code is first turned into its lookup key; the record found under it then goes
 * through `evaluate_coupon`, which asks for a refusal and computes the discount only when there is
 * none.
 */
#include "billing/coupons.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace meridel::platform::billing {
namespace {

constexpr std::size_t kMaxCodeLength = 40;

bool is_code_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string coupon_code_key(std::string_view code) {
    std::string key = trimmed(code);
    // Only ASCII letters are changed, whatever the locale: " launch15 " becomes "LAUNCH15". Bytes
    // outside ASCII stay as they are and fail the character test below.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (key.size() > kMaxCodeLength || !std::all_of(key.begin(), key.end(), is_code_character)) {
        return {};
    }
    return key;
}

std::optional<std::string_view> coupon_refusal(const Coupon& coupon, Money subtotal,
                                               std::string_view today) {
    if (!coupon.active) return "coupon_inactive";
    // Year-month-day text orders like the dates it names.
    if (!coupon.start_date.empty() && today < coupon.start_date) return "coupon_expired";
    // Strict comparisons keep both boundary days valid: with an end date of 2024-05-31, that day
    // still passes and 2024-06-01 is refused.
    if (!coupon.end_date.empty() && today > coupon.end_date) return "coupon_expired";
    if (coupon.max_uses && coupon.uses_count >= *coupon.max_uses) return "coupon_exhausted";
    if (subtotal < coupon.min_subtotal) return "coupon_min_subtotal_not_met";
    if (coupon.discount_kind != "percent" && coupon.discount_kind != "amount") {
        return "coupon_unsupported_kind";
    }
    return std::nullopt;
}

Money coupon_discount(const Coupon& coupon, Money amount_due) {
    const Money due = std::max<Money>(amount_due, 0);
    const Money value = std::max<Money>(coupon.discount_value, 0);
    Money discount = 0;
    if (coupon.discount_kind == "percent") {
        // Adding 50 before the integer division rounds halves up: 15% of 130 is (1950 + 50) / 100
        // = 20, while 15% of 129 is 1985 / 100 = 19. Percentages above 100 count as 100.
        discount = (due * std::min<Money>(value, 100) + 50) / 100;
    } else if (coupon.discount_kind == "amount") {
        discount = value;
    }
    // An amount of 500 on 300 due takes off 300, so the total cannot drop below zero.
    return std::min(discount, due);
}

CouponVerdict evaluate_coupon(const std::optional<Coupon>& coupon, Money subtotal,
                              std::string_view today) {
    if (!coupon) return {false, "coupon_unknown", 0};
    if (const auto refusal = coupon_refusal(*coupon, subtotal, today)) {
        return {false, std::string(*refusal), 0};
    }
    return {true, {}, coupon_discount(*coupon, subtotal)};
}

}  // namespace meridel::platform::billing
