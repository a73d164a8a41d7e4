#include "billing/client_store.hpp"

namespace meridel::platform::billing {

std::vector<ClientRow> all_clients(const Connection& connection) {
    auto rows = connection.prepare(
        "SELECT t.id AS tenant_id, t.name AS name, t.domain AS domain, t.country AS country, "
        "t.created_at AS created_at, p.id AS admin_party_id, p.email AS admin_email, "
        "p.handle AS admin_handle FROM tenants t LEFT JOIN parties p ON p.id = ("
        "SELECT a.id FROM parties a WHERE a.tenant_id = t.id AND a.is_admin = 1 "
        "ORDER BY a.created_at, a.rowid LIMIT 1) ORDER BY t.created_at, t.rowid");
    std::vector<ClientRow> clients;
    while (rows.step()) {
        clients.push_back({rows.text("tenant_id"), rows.text("name"), rows.text("domain"),
                           rows.text("country"), rows.integer("created_at"),
                           rows.text("admin_party_id"), rows.text("admin_email"),
                           rows.text("admin_handle")});
    }
    return clients;
}

}  // namespace meridel::platform::billing
