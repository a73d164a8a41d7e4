/*
 * Decides for one grant on a given day whether a renewal charge is due, whether the card can pay
 * it, what it costs and how the grant stands after a failure. These functions store nothing; the
 * caller acts on what they return. Days are compared as text, which follows the calendar only for
 * zero-padded year-month-day dates.
 */
#include "billing/renewal_rules.hpp"

#include "billing/checkout.hpp"
#include "billing/grant_prices.hpp"

namespace meridel::platform::billing {

RenewalStep renewal_step(const GrantRow& grant, std::string_view today) {
    if (grant.status == "active") {
        if (grant.end_date > today) return RenewalStep::none;
        return grant.auto_renewal ? RenewalStep::charge : RenewalStep::expire;
    }
    if (grant.status == "grace") {
        if (!grant.auto_renewal) return RenewalStep::expire;
        // after_failed_charge records the day of the attempt, so a second run on the same day does
        // not charge again.
        return grant.last_attempt_on >= today ? RenewalStep::none : RenewalStep::charge;
    }
    return RenewalStep::none;
}

std::optional<std::string> charge_refusal(const std::optional<PaymentMethod>& card,
                                          std::string_view today) {
    if (!card) return "no_card";
    if (!payment_terms({"card", card->brand, card->last4})) return "invalid_card";
    const int year = std::stoi(std::string(today.substr(0, 4)));
    const int month = std::stoi(std::string(today.substr(5, 2)));
    // A card stays good through its expiry month: one expiring in 6/2025 passes on 2025-06-30 and
    // is refused on 2025-07-01.
    if (card->expiry_year < year || (card->expiry_year == year && card->expiry_month < month)) {
        return "card_expired";
    }
    return std::nullopt;
}

DateText term_end(const GrantRow& grant, std::int64_t term) {
    const int months = grant.billing_cycle == "annual" ? 12 : 1;
    return add_months(grant.start_date, static_cast<int>(term) * months).value_or(grant.end_date);
}

Money renewal_amount(const GrantRow& grant) {
    // A grant without a monthly amount renews at 0. An unknown cycle counts as monthly, just as
    // term_end gives it one month.
    const Money monthly = grant_prices(grant).monthly_amount.value_or(0);
    const auto cycle = parse_billing_cycle(grant.billing_cycle).value_or(BillingCycle::monthly);
    return cycle_amounts(monthly, cycle).amount_due;
}

GrantRow after_failed_charge(GrantRow grant, std::string_view today) {
    // Grace runs from the term's end, not from the attempt, so repeated failures do not extend it.
    // For a term ending 2025-03-10, a failure on the 16th leaves the grant in grace and one on the
    // 17th expires it.
    grant.grace_until = add_days(grant.end_date, kGraceDays).value_or(grant.end_date);
    grant.last_attempt_on = std::string(today);
    grant.status = today >= grant.grace_until ? "expired" : "grace";
    return grant;
}

}  // namespace meridel::platform::billing
