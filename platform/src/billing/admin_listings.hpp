#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "billing/order_store.hpp"
#include "billing/paging.hpp"
#include "billing/price_tables.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// What the console reads of one organisation, all from its stored grants and tickets. Only live
/// grants (active or in grace) count, each product once however many grants hold it.
struct ClientFigures {
    std::int64_t subs_count = 0;
    std::int64_t seats = 0;
    /// Monthly recurring revenue: what the live grants are charged a month.
    Money monthly_rate = 0;
    /// The earliest end date of its live subscriptions (one in grace is already past).
    std::optional<std::string> next_renewal;
    std::int64_t auto_renewing = 0;
    std::int64_t open_tickets = 0;
};

ClientFigures client_figures(std::span<const GrantRow> grants, std::int64_t open_tickets);

/// The console's two listings, one page each; the route has already checked the admin token.
Reply admin_clients(const Services& services, const Page& page);
Reply admin_tickets(const Services& services, const Page& page);

}  // namespace meridel::platform::billing
