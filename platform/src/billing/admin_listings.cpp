#include "billing/admin_listings.hpp"

#include <map>
#include <vector>

#include "billing/calendar.hpp"
#include "billing/client_store.hpp"
#include "billing/pricing.hpp"
#include "billing/ticket_store.hpp"
#include "billing/tickets_logic.hpp"

namespace meridel::platform::billing {

Money subscription_monthly_rate(const GrantRow& grant) {
    return line_monthly_amount({grant.product_id, grant.plan_id, grant.seats}).value_or(0);
}

ClientFigures client_figures(std::span<const GrantRow> grants, std::int64_t open_tickets) {
    ClientFigures figures;
    figures.open_tickets = open_tickets;
    for (const auto& grant : grants) {
        ++figures.subs_count;
        figures.seats += grant.seats;
        figures.monthly_rate += subscription_monthly_rate(grant);
        if (grant.auto_renewal) ++figures.auto_renewing;
        if (!figures.next_renewal || grant.end_date < *figures.next_renewal) {
            figures.next_renewal = grant.end_date;
        }
    }
    return figures;
}

Reply admin_clients(const Services& services) {
    struct Listing {
        std::vector<ClientRow> clients;
        std::vector<GrantRow> grants;
        std::map<std::string, std::int64_t> open_tickets;
    };
    const auto listing = services.db.with([](const Connection& c) {
        return Listing{all_clients(c), all_grants(c), open_tickets_by_tenant(c)};
    });
    std::map<std::string, std::vector<GrantRow>> grants_by_tenant;
    for (const auto& grant : listing.grants) grants_by_tenant[grant.tenant_id].push_back(grant);

    auto clients = nlohmann::json::array();
    for (const auto& client : listing.clients) {
        const auto& grants = grants_by_tenant[client.tenant_id];
        const auto tickets = listing.open_tickets.find(client.tenant_id);
        const auto figures = client_figures(
            grants, tickets == listing.open_tickets.end() ? 0 : tickets->second);
        auto subscriptions = nlohmann::json::array();
        for (const auto& grant : grants) {
            subscriptions.push_back({{"product_id", grant.product_id},
                                     {"plan_id", grant.plan_id},
                                     {"subscription_code", grant.subscription_code},
                                     {"start_date", grant.start_date},
                                     {"end_date", grant.end_date},
                                     {"billing_cycle", grant.billing_cycle},
                                     {"seats", grant.seats},
                                     {"monthly_rate", subscription_monthly_rate(grant)},
                                     {"auto_renewal", grant.auto_renewal}});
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
        if (figures.next_renewal) record["next_renewal"] = *figures.next_renewal;
        clients.push_back(std::move(record));
    }
    return Reply::ok({{"clients", std::move(clients)}});
}

Reply admin_tickets(const Services& services) {
    const auto tickets = services.db.with([](const Connection& c) { return all_tickets(c); });
    auto list = nlohmann::json::array();
    for (const auto& ticket : tickets) list.push_back(ticket_answer(ticket));
    return Reply::ok({{"tickets", std::move(list)}});
}

}  // namespace meridel::platform::billing
