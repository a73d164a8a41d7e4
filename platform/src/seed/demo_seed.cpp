/*
 * Fills the database with the demonstration customers by putting each one through the identity and
 * billing modules. For an organisation whose domain is still free, the main loop creates the party
 * first, because the orders, the card and the tickets all carry the ids that creation returns. A
 * refused order or card comes back as a failed Result and ends the run there. The accounts made in
 * one run share a password, which travels in the returned list to the printing function.
 */
#include "seed/demo_seed.hpp"

#include <algorithm>

#include "billing/checkout_logic.hpp"
#include "billing/payment_methods_logic.hpp"
#include "billing/tickets_logic.hpp"
#include "core/random.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "seed/demo_portfolio.hpp"

namespace meridel::platform {
namespace {

/// A password that passes the portal's policy for any of the demo addresses. Random, never
/// derived from the seed value: the value is no secret.
std::string demo_password() { return "Dm-" + random_token().substr(0, 10) + "7a!"; }

Result<Done> place(const Services& services, const identity::PartyRecord& party,
                   const DemoCustomer& customer, const DemoOrder& order) {
    billing::OrderForm form;
    form.party_id = party.id;
    form.tenant_id = party.tenant_id;
    form.billing_cycle = order.billing_cycle;
    for (const auto& line : order.lines) {
        form.items.push_back({line.product_id, line.plan_id, line.seats});
    }
    form.auto_renewal = order.auto_renewal;
    // Brand and last four digits are passed whatever the method; DemoOrder gives them a meaning
    // for "card" alone.
    form.payment = {order.payment_method, order.card_brand, order.card_last4};
    form.billing_email = customer.admin_email;
    form.company_name = customer.name;
    form.country = customer.country;

    // The checkout's own code records it, with the date the customer would have placed it on.
    const Reply reply = billing::place_order(services, party.id, form, order.placed_at);
    // A 200 reply can still carry an "error" entry, so both are checked before the order counts as
    // placed. Without such an entry the message falls back to "no answer".
    if (reply.status != 200 || reply.body.contains("error")) {
        return fail("seed_order", "the demo order of " + customer.name + " was refused: " +
                                      reply.body.value("error", std::string("no answer")));
    }
    return Done{};
}

Result<Done> save_card(const Services& services, const identity::PartyRecord& party,
                       const DemoCustomer& customer) {
    // Having no card is a success, not a failure: the customer never paid by card.
    if (!customer.saved_card) return Done{};
    billing::NewCardForm form;
    form.party_id = party.id;
    form.tenant_id = party.tenant_id;
    form.card.brand = customer.saved_card->brand;
    form.card.last4 = customer.saved_card->last4;
    form.card.expiry_month = customer.saved_card->expiry_month;
    form.card.expiry_year = customer.saved_card->expiry_year;
    // DemoCard holds no cardholder, so the administrator's name is used.
    form.card.cardholder_name = customer.admin_name;
    form.make_default = true;
    const Reply reply = billing::add_payment_method(services, party.id, std::move(form));
    if (reply.status != 200 || reply.body.contains("error")) {
        return fail("seed_card", "the demo card of " + customer.name + " was refused: " +
                                     reply.body.value("error", std::string("no answer")));
    }
    return Done{};
}

void file_tickets(const Services& services, const identity::PartyRecord& party,
                  const DemoCustomer& customer) {
    std::vector<billing::TicketRow> tickets;
    for (const auto& ticket : customer.tickets) {
        // The values are matched to the row's fields by position, and many neighbours are strings,
        // so swapping two would still compile. Status and both times come from the portfolio,
        // which lets a ticket appear as already handled in the past.
        tickets.push_back({random_id("ticket-"), party.id, party.tenant_id, customer.admin_email,
                           ticket.subject, ticket.category, ticket.message, ticket.priority,
                           ticket.status, ticket.created_at, ticket.updated_at});
    }
    billing::record_ticket_history(services, tickets);
}

}  // namespace

Result<std::vector<SeededAccount>> seed_demo_portfolio(const Services& services,
                                                       std::uint64_t seed_value,
                                                       std::size_t clients) {
    std::vector<SeededAccount> created;
    // Made and hashed once, when the first organisation is missing: at interactive strength a
    // hash takes a core and 64 MiB for a noticeable moment, which thousands of accounts would
    // each pay.
    std::string password, hash;
    for (const auto& customer : demo_portfolio(seed_value, services.clock.now(), clients)) {
        const bool exists = services.db.with([&](const Connection& c) {
            return identity::organisation_domain_taken(c, customer.domain);
        });
        // Skipping comes before the hashing, so a run that finds every organisation present
        // computes no hash. After a run with 30 clients, one with 100 and the same seed value on
        // the same day passes over those 30 and creates the other 70.
        if (exists) continue;
        // An empty hash means that none has been made yet in this run. Password and hash are set
        // together, so the list returned at the end always shows the password that was hashed.
        if (hash.empty()) {
            password = demo_password();
            auto hashed = hash_password(password);
            if (!hashed) return hashed.failure();
            hash = std::move(*hashed);
        }
        // A clock standing at the sign-up date takes the place of the real one, so that the
        // account is dated before its orders.
        const ManualClock signed_up(customer.created_at);
        auto party = services.db.transaction([&](const Connection& c) {
            return identity::create_organisation(c,
                                                 {customer.name, customer.domain, customer.country,
                                                  customer.admin_email, customer.admin_name, hash},
                                                 signed_up);
        });
        // A name someone else registered since leaves that organisation out of the portfolio.
        if (!party && (party.failure().word == "organisation_name_taken" ||
                       party.failure().word == "organisation_domain_taken")) {
            continue;
        }
        // Any failure other than a taken name or domain stops the whole run.
        if (!party) return party.failure();
        for (const auto& order : customer.orders) {
            auto placed = place(services, *party, customer, order);
            if (!placed) return placed.failure();
        }
        if (auto saved = save_card(services, *party, customer); !saved) return saved.failure();
        file_tickets(services, *party, customer);
        // Reached only once orders, card and tickets went through. Organisations that were skipped
        // stay out of the list, as this run does not know their password.
        created.push_back({customer.name, customer.admin_email, password});
    }
    return created;
}

void print_seeded_accounts(std::ostream& out, const std::vector<SeededAccount>& accounts) {
    // With 100 accounts, 30 get a line of their own and the closing sentence counts 70; with 30 or
    // fewer that sentence is left out.
    const std::size_t listed = std::min(accounts.size(), kDemoClients);
    for (std::size_t i = 0; i < listed; ++i) {
        out << "demo organisation: " << accounts[i].organisation << ", " << accounts[i].email
            << ", password (shown once): " << accounts[i].password << '\n';
    }
    if (accounts.size() > listed) {
        out << "and " << accounts.size() - listed
            << " more demo organisations, whose administrators sign in with the same password\n";
    }
}

}  // namespace meridel::platform
