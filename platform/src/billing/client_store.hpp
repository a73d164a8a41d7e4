#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::billing {

/// A customer organisation with its root administrator (the earliest administrator of the
/// tenant; empty fields when it has none).
struct ClientRow {
    std::string tenant_id;
    std::string name;
    std::string domain;
    std::string country;
    std::int64_t created_at = 0;
    std::string admin_party_id;
    std::string admin_email;
    std::string admin_handle;
};

/// The ids of the organisations from `offset` on (at most `limit` of them), oldest first: the
/// page of the console's client listing, as a subquery taking `limit` and `offset` in that order.
inline constexpr const char* kClientPageTenants =
    "SELECT id FROM tenants ORDER BY created_at, rowid LIMIT ? OFFSET ?";

/// The organisations of that page, oldest first.
std::vector<ClientRow> clients_page(const Connection& connection, std::int64_t offset,
                                    std::int64_t limit);
/// How many organisations there are.
std::int64_t count_clients(const Connection& connection);

}  // namespace meridel::platform::billing
