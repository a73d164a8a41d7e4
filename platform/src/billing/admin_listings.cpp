/*
 * Builds the console's listings of clients and of tickets, one page at a time. Each listing reads
 * its total and its page through a single database call into a local struct, then hands them to
 * `page_of`, which turns each row into JSON with the function it is given. For clients, the page's
 * grants are first sorted by tenant, so that each row can pass its own grants to `client_figures`
 * for the totals and then list the live ones. Totals and list use the same test for a live grant,
 * so they agree with each other.
 */
#include "billing/admin_listings.hpp"

#include <map>
#include <set>
#include <vector>

#include "billing/calendar.hpp"
#include "billing/client_store.hpp"
#include "billing/grant_prices.hpp"
#include "billing/ticket_store.hpp"
#include "billing/tickets_logic.hpp"

namespace meridel::platform::billing {

namespace {

// Tests for the one dead status, so a grant in grace counts as live and so would any status added
// later.
bool is_live(const GrantRow& grant) { return grant.status != "expired"; }

}  // namespace

// Works from its arguments alone, in one pass. Products are counted through sets but seats and
// money are summed over every live grant: two live grants of one product with 3 and 2 seats give a
// `subs_count` of 1 and 5 `seats`.
ClientFigures client_figures(std::span<const GrantRow> grants, std::int64_t open_tickets) {
    ClientFigures figures;
    figures.open_tickets = open_tickets;
    // Checkout adds a repurchase to the live grant; products held twice from before that are
    // still one subscription.
    std::set<std::string> products, renewing;
    for (const auto& grant : grants) {
        if (!is_live(grant)) continue;
        products.insert(grant.product_id);
        // One renewing grant is enough for its product to count, even when another grant of the
        // same product does not renew.
        if (grant.auto_renewal) renewing.insert(grant.product_id);
        figures.seats += grant.seats;
        figures.monthly_rate += run_rate_amount(grant);
        // The dates are compared as text, which gives calendar order only while they are written
        // year first at a fixed width. With no live grant the field stays empty.
        if (!figures.next_renewal || grant.end_date < *figures.next_renewal) {
            figures.next_renewal = grant.end_date;
        }
    }
    figures.subs_count = static_cast<std::int64_t>(products.size());
    figures.auto_renewing = static_cast<std::int64_t>(renewing.size());
    return figures;
}

Reply admin_clients(const Services& services, const Page& page) {
    // Only the page's organisations are read, with their grants and tickets: the console's
    // listing costs the same for its first page of thousands of clients as for a short list.
    struct Listing {
        std::int64_t total = 0;
        std::vector<ClientRow> clients;
        std::vector<GrantRow> grants;
        std::map<std::string, std::int64_t> open_tickets;
    };
    const auto offset = static_cast<std::int64_t>(page.offset);
    const auto limit = static_cast<std::int64_t>(page.limit);
    // All three page queries must get the same offset and limit. The grants and tickets are
    // selected by the page of clients they belong to, so differing bounds would leave some clients
    // on the page without their records.
    const auto listing = services.db.with([&](const Connection& c) {
        return Listing{count_clients(c), clients_page(c, offset, limit),
                       grants_of_clients_page(c, offset, limit),
                       open_tickets_of_clients_page(c, offset, limit)};
    });
    std::map<std::string, std::vector<GrantRow>> grants_by_tenant;
    // Grants arrive as one flat list for the whole page; grouping them once here saves searching
    // the list again for each client.
    for (const auto& grant : listing.grants) grants_by_tenant[grant.tenant_id].push_back(grant);

    const auto total = static_cast<std::size_t>(listing.total);
    return Reply::ok(page_of(listing.clients, total, page, "clients", [&](const ClientRow& client) {
        // The lookup adds an empty list for a client without grants, which then shows zero figures
        // and an empty `subscriptions` array.
        const auto& grants = grants_by_tenant[client.tenant_id];
        const auto tickets = listing.open_tickets.find(client.tenant_id);
        // A client missing from the ticket map is reported with 0 open tickets.
        const auto figures =
            client_figures(grants, tickets == listing.open_tickets.end() ? 0 : tickets->second);
        auto subscriptions = nlohmann::json::array();
        for (const auto& grant : grants) {
            if (!is_live(grant)) continue;
            const GrantPrices prices = grant_prices(grant);
            nlohmann::json subscription = {{"product_id", grant.product_id},
                                           {"plan_id", grant.plan_id},
                                           {"subscription_code", grant.subscription_code},
                                           {"start_date", grant.start_date},
                                           {"end_date", grant.end_date},
                                           {"billing_cycle", grant.billing_cycle},
                                           {"seats", grant.seats},
                                           {"monthly_rate", run_rate_amount(grant)},
                                           {"unit_price", prices.unit_price.value_or(0)},
                                           {"auto_renewal", grant.auto_renewal},
                                           {"status", grant.status}};
            // Present only for a grant in grace, so readers must treat the key as optional.
            if (grant.status == "grace") subscription["grace_until"] = grant.grace_until;
            subscriptions.push_back(std::move(subscription));
        }
        nlohmann::json record = {{"tenant_id", client.tenant_id},
                                 {"name", client.name},
                                 {"domain", client.domain},
                                 {"country", client.country},
                                 {"admin_email", client.admin_email},
                                 {"admin_handle", client.admin_handle},
                                 {"admin_party_id", client.admin_party_id},
                                 {"created_at", utc_timestamp(client.created_at)},
                                 {"subs_count", figures.subs_count},
                                 {"seats", figures.seats},
                                 {"monthly_rate", figures.monthly_rate},
                                 {"auto_renewing", figures.auto_renewing},
                                 {"open_tickets", figures.open_tickets},
                                 {"subscriptions", std::move(subscriptions)}};
        // Left out, not sent as null, when the client has no live grant.
        if (figures.next_renewal) record["next_renewal"] = *figures.next_renewal;
        return record;
    }));
}

// Count and page are read in the same database call, as for the clients, and each row becomes JSON
// through `ticket_answer`.
Reply admin_tickets(const Services& services, const Page& page) {
    struct Listing {
        std::int64_t total = 0;
        std::vector<TicketRow> tickets;
    };
    const auto listing = services.db.with([&](const Connection& c) {
        return Listing{count_tickets(c), tickets_page(c, static_cast<std::int64_t>(page.offset),
                                                      static_cast<std::int64_t>(page.limit))};
    });
    return Reply::ok(page_of(listing.tickets, static_cast<std::size_t>(listing.total), page,
                             "tickets", ticket_answer));
}

}  // namespace meridel::platform::billing
