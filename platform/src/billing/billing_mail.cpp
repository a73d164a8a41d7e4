/*
 * Writes the text of the billing mails. The functions only compose an address, a subject and a
 * body; they store nothing and leave sending to the caller. They print the rows as given, so a
 * caller must pass the grant as it stands after the change being reported. The small helpers above
 * them keep the wording of amounts, subscriptions and refusal reasons the same in every mail.
 */
#include "billing/billing_mail.hpp"

namespace meridel::platform::billing {
namespace {

std::string dollars(Money amount) { return "$" + std::to_string(amount); }

// Gives for example "crm (team, 1 seat), subscription ABC", or "3 seats" for any count other than
// one.
std::string line_of(const GrantRow& grant) {
    return grant.product_id + " (" + grant.plan_id + ", " + std::to_string(grant.seats) +
           (grant.seats == 1 ? " seat" : " seats") + "), subscription " + grant.subscription_code;
}

// The order of the tests matters. Status comes first, so an order awaiting a transfer or already
// invoiced is never described as free. A free renewal is stored as `succeeded` with the method
// `invoice`, passes both and reads "Nothing to pay". The callers add the full stop.
std::string what_happens_next(const OrderRow& order) {
    if (order.status == "pending") return "Awaiting your transfer of " + dollars(order.total_today);
    if (order.status == "invoiced") return "Invoice sent for " + dollars(order.total_today);
    if (order.payment_method != "card") return "Nothing to pay";
    return "Charged " + dollars(order.total_today) + " to " + order.card_brand + " ending " +
           order.card_last4;
}

std::string reason_text(const std::string& reason) {
    if (reason == "no_card") return "there is no saved card to charge";
    if (reason == "card_expired") return "the saved card has expired";
    // Any word other than the two above is told as a declined card, so a new refusal reason needs
    // its own line here.
    return "the saved card was declined";
}

}  // namespace

outbox::Mail order_receipt(const OrderRow& order, const std::vector<GrantRow>& grants) {
    std::string body = "Thank you for your order.\nPayment reference: " + order.payment_ref +
                       "\nBilling: " + order.billing_cycle + "\n";
    for (const auto& grant : grants) body += "- " + line_of(grant) + "\n";
    body += what_happens_next(order) + ".\n";
    return {order.billing_email, "Your order " + order.payment_ref, body};
}

// `renewed` must already carry its new end date, as that is the date the customer is told.
outbox::Mail renewal_receipt(const OrderRow& renewal, const GrantRow& renewed,
                             const std::string& to) {
    return {to, "Renewal receipt " + renewal.payment_ref,
            "Your subscription renewed: " + line_of(renewed) + ".\nIt now runs until " +
                renewed.end_date + ".\n" + what_happens_next(renewal) +
                ".\nPayment reference: " + renewal.payment_ref + "\n"};
}

outbox::Mail renewal_failed(const GrantRow& grant, const std::string& reason,
                            const std::string& to) {
    // Needs the grant after it was put in grace: before that, `grace_until` doesn't hold the date
    // this text promises.
    return {to, "Renewal payment failed: " + grant.product_id,
            "We could not renew " + line_of(grant) + ": " + reason_text(reason) +
                ".\nWe will try again once a day until " + grant.grace_until +
                "; after that the subscription expires.\nAdd or update a card under Dashboard, "
                "Billing to keep it.\n"};
}

// Names the end of the paid term, not the day the grant was marked expired, which can be later
// after a time in grace.
outbox::Mail expiry_notice(const GrantRow& grant, const std::string& to) {
    return {to, "Subscription expired: " + grant.product_id,
            "Your subscription " + line_of(grant) + " expired on " + grant.end_date +
                ".\nIts subscription code no longer works. You can buy it again from the "
                "catalogue at any time.\n"};
}

}  // namespace meridel::platform::billing
