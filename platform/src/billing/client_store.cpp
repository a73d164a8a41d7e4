/*
 * Reads customer organisations one page at a time, each joined to its earliest administrator by a
 * single query, and counts them with a second one. Both functions only read, through the
 * connection the caller passes in, so a page and a total that must agree have to be read in the
 * same transaction.
 */
#include "billing/client_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {

// `rowid` breaks ties between equal `created_at` values, so consecutive pages neither repeat nor
// skip a row. The outer ORDER BY repeats the sort because a join does not promise to keep the
// subquery's order.
std::vector<ClientRow> clients_page(const Connection& connection, std::int64_t offset,
                                    std::int64_t limit) {
    // The page is cut before the join: administrators are looked up for the page's organisations
    // only, not for every organisation in front of it as well.
    return all_rows(
        connection,
        "SELECT t.id AS tenant_id, t.name AS name, t.domain AS domain, t.country AS country, "
        "t.created_at AS created_at, p.id AS admin_party_id, p.email AS admin_email, "
        "p.handle AS admin_handle FROM (SELECT id, name, domain, country, created_at, "
        "rowid AS position FROM tenants ORDER BY created_at, rowid LIMIT ? OFFSET ?) t "
        "LEFT JOIN parties p ON p.id = (SELECT a.id FROM parties a WHERE a.tenant_id = t.id "
        "AND a.is_admin = 1 ORDER BY a.created_at, a.rowid LIMIT 1) "
        "ORDER BY t.created_at, t.position",
        [](const Statement& row) {
            // Columns are read by name, but the fields are filled by position, so this list must
            // follow the declaration order of `ClientRow`.
            return ClientRow{row.text("tenant_id"),     row.text("name"),
                             row.text("domain"),        row.text("country"),
                             row.integer("created_at"), row.text("admin_party_id"),
                             row.text("admin_email"),   row.text("admin_handle")};
        },
        limit, offset);
}

std::int64_t count_clients(const Connection& connection) {
    auto row = connection.prepare("SELECT COUNT(*) FROM tenants");
    // COUNT(*) gives exactly one row even for an empty table, so the result of the step needs no
    // check.
    row.step();
    return row.integer(0);
}

}  // namespace meridel::platform::billing
