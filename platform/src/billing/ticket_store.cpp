/*
 * Reads and writes support tickets in the support_tickets table: one insert, newest-first listings
 * and several counts. The functions work on the connection they are given and open no transaction
 * themselves, so a caller can join a count and an insert in one unit of work, as create_ticket
 * does.
 */
#include "billing/ticket_store.hpp"

#include "billing/client_store.hpp"
#include "db/query.hpp"

namespace meridel::platform::billing {
namespace {

// Ends in a space so that a WHERE or ORDER BY clause can follow directly. read_ticket fetches
// columns by name, so the two must change together.
constexpr const char* kTicketColumns =
    "SELECT id, party_id, tenant_id, email, subject, category, message, priority, status, "
    "created_at, updated_at FROM support_tickets ";

// The values fill TicketRow by position. Swapping two text fields in the struct would still
// compile and would mix up their contents.
TicketRow read_ticket(const Statement& row) {
    return {row.text("id"),           row.text("party_id"),
            row.text("tenant_id"),    row.text("email"),
            row.text("subject"),      row.text("category"),
            row.text("message"),      row.text("priority"),
            row.text("status"),       row.integer("created_at"),
            row.integer("updated_at")};
}

}  // namespace

// Stores the row as given, status and both times included; checks and defaults are the caller's
// part.
void insert_ticket(const Connection& connection, const TicketRow& ticket) {
    run(connection,
        "INSERT INTO support_tickets (id, party_id, tenant_id, email, subject, category, "
        "message, priority, status, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        ticket.id, ticket.party_id, ticket.tenant_id, ticket.email, ticket.subject, ticket.category,
        ticket.message, ticket.priority, ticket.status, ticket.created_at, ticket.updated_at);
}

// Tickets created in the same second are ordered by rowid, the later insert first.
std::vector<TicketRow> tickets_of_party(const Connection& connection, const std::string& party_id) {
    return all_rows(
        connection,
        std::string(kTicketColumns) + "WHERE party_id = ? ORDER BY created_at DESC, rowid DESC",
        read_ticket, party_id);
}

std::vector<TicketRow> tickets_page(const Connection& connection, std::int64_t offset,
                                    std::int64_t limit) {
    // The limit is bound before the offset, the reverse of the parameter order. The rowid
    // tie-break fixes the order of equal times, so consecutive pages neither repeat nor skip a
    // ticket while the table is unchanged.
    return all_rows(
        connection,
        std::string(kTicketColumns) + "ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?",
        read_ticket, limit, offset);
}

std::int64_t count_tickets(const Connection& connection) {
    auto row = connection.prepare("SELECT COUNT(*) FROM support_tickets");
    // COUNT(*) without grouping yields exactly one row, even for an empty table, so the result of
    // step() needs no check.
    row.step();
    return row.integer(0);
}

std::map<std::string, std::int64_t> open_tickets_of_clients_page(const Connection& connection,
                                                                 std::int64_t offset,
                                                                 std::int64_t limit) {
    auto rows = connection.prepare(
        std::string("SELECT tenant_id, COUNT(*) AS open_count FROM support_tickets "
                    "WHERE status IN ('open', 'acknowledged') AND tenant_id IN (") +
        kClientPageTenants + ") GROUP BY tenant_id");
    // Both placeholders belong to the kClientPageTenants subquery, which takes the limit first.
    rows.bind(1, limit);
    rows.bind(2, offset);
    std::map<std::string, std::int64_t> counts;
    while (rows.step()) counts[rows.text("tenant_id")] = rows.integer("open_count");
    // A tenant with no open or acknowledged ticket has no entry, so a reader must take a missing
    // key as 0.
    return counts;
}

// The comparison is strict: a ticket created exactly at `after` is not counted.
std::int64_t tickets_opened_after(const Connection& connection, const std::string& party_id,
                                  std::int64_t after) {
    auto row = connection.prepare(
        "SELECT COUNT(*) FROM support_tickets WHERE party_id = ? AND created_at > ?");
    row.bind(1, party_id);
    row.bind(2, after);
    row.step();
    return row.integer(0);
}

}  // namespace meridel::platform::billing
