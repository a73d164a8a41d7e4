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

/// Every organisation, oldest first.
std::vector<ClientRow> all_clients(const Connection& connection);

}  // namespace meridel::platform::billing
