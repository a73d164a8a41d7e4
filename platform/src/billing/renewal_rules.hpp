#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "billing/calendar.hpp"
#include "billing/order_store.hpp"
#include "billing/payment_methods.hpp"
#include "billing/pricing.hpp"

namespace meridel::platform::billing {

/// Days a grant whose renewal charge failed stays usable while the charge is retried daily.
inline constexpr int kGraceDays = 7;

enum class RenewalStep {
    /// Nothing due on this day.
    none,
    /// The term has ended and is not to be renewed, or grace ran out.
    expire,
    /// Charge the next term.
    charge,
};

/// What is due for `grant` on `today`: a live grant at or past the end of its term is charged
/// when it renews automatically and expires otherwise; one in grace is charged again once a day
/// (and expires when auto-renewal was switched off meanwhile).
RenewalStep renewal_step(const GrantRow& grant, std::string_view today);

/// Why `card` cannot pay on `today`, by the checkout's card rules: "no_card", "card_expired"
/// (its expiry month is before today's) or "invalid_card"; nothing when it can.
std::optional<std::string> charge_refusal(const std::optional<PaymentMethod>& card,
                                          std::string_view today);

/// The end of the grant's term number `term` (its first is 1), counted from its start date.
DateText term_end(const GrantRow& grant, std::int64_t term);

/// What one renewal term of the grant costs: its kept monthly amount, for an annual grant twelve
/// months less the annual discount.
Money renewal_amount(const GrantRow& grant);

/// The grant after a failed charge on `today`: in grace until kGraceDays after its term's end,
/// or expired when that day has come.
GrantRow after_failed_charge(GrantRow grant, std::string_view today);

}  // namespace meridel::platform::billing
