#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "billing/order_store.hpp"
#include "billing/price_tables.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// What the console reads of one organisation, all from its stored grants and tickets.
struct ClientFigures {
    std::int64_t subs_count = 0;
    std::int64_t seats = 0;
    /// Monthly recurring revenue: the sum of the subscriptions' monthly rates.
    Money monthly_rate = 0;
    /// The earliest end date of its subscriptions (a renewal already past included).
    std::optional<std::string> next_renewal;
    std::int64_t auto_renewing = 0;
    std::int64_t open_tickets = 0;
};

/// A subscription's monthly rate by the checkout's price rules: a bundle at its seat price per
/// seat, anything else by its plan; 0 for a price that sales set.
Money subscription_monthly_rate(const GrantRow& grant);

ClientFigures client_figures(std::span<const GrantRow> grants, std::int64_t open_tickets);

/// The console's two listings; the route has already checked the admin token.
Reply admin_clients(const Services& services);
Reply admin_tickets(const Services& services);

}  // namespace meridel::platform::billing
