/*
 * Settles the grants that are due: for each one it opens a transaction, reads the grant again,
 * asks `renewal_step` what to do, and then renews it, records a failed charge or expires it. The
 * changed grant, the renewal order and the mail all go through that transaction's connection, so
 * they belong to one unit of work. Overlapping runs are kept apart by the renewal order, which is
 * identified by grant and term: whoever stores it first has renewed that term, and the other run
 * stops.
 */
#include "billing/billing_cycle.hpp"

#include <algorithm>

#include "billing/billing_mail.hpp"
#include "billing/calendar.hpp"
#include "billing/codes.hpp"
#include "billing/grant_prices.hpp"
#include "billing/order_store.hpp"
#include "billing/payment_method_store.hpp"
#include "billing/renewal_rules.hpp"
#include "core/random.hpp"
#include "identity/accounts.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::billing {
namespace {

// As at checkout: a clash of 60 random bits is already rare.
constexpr int kDrawAttempts = 8;

// Only `renewed` makes the run look at the same grant again; the other three end its turn.
enum class Outcome { nothing, renewed, failed, expired };

std::optional<PaymentMethod> default_card(const Connection& c, const std::string& party_id) {
    for (auto& card : cards_of_party(c, party_id)) {
        if (card.is_default) return std::move(card);
    }
    return std::nullopt;
}

/// The renewal order of the grant's next term; false when that term's order exists already.
bool store_renewal(const Connection& c, OrderRow& renewal, std::int64_t now) {
    // A refused insert has two possible causes. If the term's order exists, a new reference
    // wouldn't help and the caller must stop; otherwise the payment reference was taken, and the
    // next pass draws another.
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        renewal.payment_ref = new_payment_reference();
        if (insert_order(c, renewal, now)) return true;
        // The grant and term are taken: another run renewed it meanwhile.
        if (renewal_exists(c, renewal.renewal_of, renewal.renewal_term)) return false;
    }
    throw DatabaseError("no free payment reference after repeated draws");
}

// Does at most one step for one grant, inside the caller's transaction. The id may come from a
// list read earlier, so a grant that has gone or is no longer due gives `nothing`.
Outcome settle_once(const Services& services, const Connection& c, const std::string& grant_id,
                    const std::string& today, std::int64_t now) {
    auto found = find_grant(c, grant_id);
    if (!found) return Outcome::nothing;
    GrantRow grant = std::move(*found);
    const RenewalStep step = renewal_step(grant, today);
    if (step == RenewalStep::none) return Outcome::nothing;

    const auto owner = identity::party_by_id(c, grant.party_id);
    const std::string administrator = owner ? owner->email : std::string();
    // The receipt goes to the address of the original order, or to the administrator when that
    // order has no billing details. Failure and expiry mails go to the administrator.
    const auto billing = order_billing(c, grant.order_id);
    const std::string billing_email = billing ? billing->billing_email : administrator;

    if (step == RenewalStep::expire) {
        grant.status = "expired";
        grant.grace_until.clear();
        save_grant_cycle(c, grant);
        services.outbox.send(c, expiry_notice(grant, administrator));
        return Outcome::expired;
    }

    const Money amount = renewal_amount(grant);
    const auto card = default_card(c, grant.party_id);
    // Nothing to pay needs no card: a free plan renews whatever the wallet holds.
    const auto refusal = amount == 0 ? std::nullopt : charge_refusal(card, today);
    if (refusal) {
        // Must be read before `after_failed_charge` changes the status. Only the move out of
        // `active` sends a mail, so the daily retries in grace stay silent.
        const bool first_failure = grant.status == "active";
        grant = after_failed_charge(std::move(grant), today);
        save_grant_cycle(c, grant);
        // A failed charge can also end the grant. It then counts as expired and sends the expiry
        // notice in place of the failure mail.
        if (grant.status == "expired") {
            services.outbox.send(c, expiry_notice(grant, administrator));
            return Outcome::expired;
        }
        if (first_failure) services.outbox.send(c, renewal_failed(grant, *refusal, administrator));
        return Outcome::failed;
    }

    OrderRow renewal;
    renewal.id = random_id("order-");
    renewal.party_id = grant.party_id;
    renewal.tenant_id = grant.tenant_id;
    renewal.status = "succeeded";
    renewal.billing_cycle = grant.billing_cycle;
    renewal.payment_method = amount == 0 ? "invoice" : "card";
    // `card` may be empty for a free renewal, so it is read only when there is an amount. That
    // relies on `charge_refusal` having turned down a missing card.
    if (amount != 0) {
        renewal.card_brand = card->brand;
        renewal.card_last4 = card->last4;
    }
    renewal.billing_email = billing_email;
    renewal.company_name = billing ? billing->company_name : std::string();
    renewal.country = billing ? billing->country : std::string();
    renewal.monthly_subtotal = grant_prices(grant).monthly_amount.value_or(0);
    // The discount is what twelve single months would cost beyond the annual amount: with a
    // monthly subtotal of 50 and an amount of 500 it is 600 - 500 = 100.
    renewal.discount = grant.billing_cycle == "annual" ? 12 * renewal.monthly_subtotal - amount : 0;
    renewal.total_today = amount;
    renewal.renewal_of = grant.id;
    renewal.renewal_term = grant.terms + 1;
    // The order must be stored before the grant is touched. With `terms` at 3 it claims term 4; if
    // another run holds that term already, this one leaves without changing the grant or sending a
    // receipt.
    if (!store_renewal(c, renewal, now)) return Outcome::nothing;

    grant.terms += 1;
    // Uses the raised term count, so the increment has to come first.
    grant.end_date = term_end(grant, grant.terms);
    grant.status = "active";
    grant.grace_until.clear();
    grant.last_attempt_on.clear();
    save_grant_cycle(c, grant);
    services.outbox.send(c, renewal_receipt(renewal, grant, billing_email));
    return Outcome::renewed;
}

}  // namespace

CycleRun run_billing_cycle(const Services& services,
                           const std::function<void(const std::string&)>& settled) {
    CycleRun run;
    // The time is taken once, so a run that passes midnight still settles every grant against the
    // same day.
    const std::int64_t now = services.clock.now();
    const std::string today = utc_date(now);
    const auto due = services.db.with([&](const Connection& c) { return grants_due(c, today); });
    for (const auto& grant_id : due) {
        // Each step moves the term on, marks the day's attempt or ends the grant, so this stops.
        for (;;) {
            const Outcome outcome = services.db.transaction([&](const Connection& c) {
                return settle_once(services, c, grant_id, today, now);
            });
            if (outcome == Outcome::nothing) break;
            // Counts terms, not grants: a grant two terms behind adds 2 here and then leaves the
            // loop with `nothing`.
            if (outcome == Outcome::renewed) ++run.renewed;
            if (outcome == Outcome::failed) ++run.failed;
            if (outcome == Outcome::expired) ++run.expired;
            if (outcome != Outcome::renewed) break;
        }
        // Called once for each listed grant, also when there turned out to be nothing to do.
        if (settled) settled(grant_id);
    }
    return run;
}

}  // namespace meridel::platform::billing
