#include "billing/ticket_store.hpp"

namespace meridel::platform::billing {
namespace {

constexpr const char* kTicketColumns =
    "SELECT id, party_id, tenant_id, email, subject, category, message, priority, status, "
    "created_at, updated_at FROM support_tickets ";

std::vector<TicketRow> read_tickets(Statement& rows) {
    std::vector<TicketRow> tickets;
    while (rows.step()) {
        tickets.push_back({rows.text("id"), rows.text("party_id"), rows.text("tenant_id"),
                           rows.text("email"), rows.text("subject"), rows.text("category"),
                           rows.text("message"), rows.text("priority"), rows.text("status"),
                           rows.integer("created_at"), rows.integer("updated_at")});
    }
    return tickets;
}

}  // namespace

void insert_ticket(const Connection& connection, const TicketRow& ticket) {
    connection
        .prepare(
            "INSERT INTO support_tickets (id, party_id, tenant_id, email, subject, category, "
            "message, priority, status, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, ticket.id)
        .bind(2, ticket.party_id)
        .bind(3, ticket.tenant_id)
        .bind(4, ticket.email)
        .bind(5, ticket.subject)
        .bind(6, ticket.category)
        .bind(7, ticket.message)
        .bind(8, ticket.priority)
        .bind(9, ticket.status)
        .bind(10, ticket.created_at)
        .bind(11, ticket.updated_at)
        .run();
}

std::vector<TicketRow> tickets_of_party(const Connection& connection,
                                        const std::string& party_id) {
    auto rows = connection.prepare(std::string(kTicketColumns) +
                                   "WHERE party_id = ? ORDER BY created_at DESC, rowid DESC");
    rows.bind(1, party_id);
    return read_tickets(rows);
}

std::vector<TicketRow> all_tickets(const Connection& connection) {
    auto rows =
        connection.prepare(std::string(kTicketColumns) + "ORDER BY created_at DESC, rowid DESC");
    return read_tickets(rows);
}

std::map<std::string, std::int64_t> open_tickets_by_tenant(const Connection& connection) {
    auto rows = connection.prepare(
        "SELECT tenant_id, COUNT(*) AS open_count FROM support_tickets "
        "WHERE status IN ('open', 'acknowledged') GROUP BY tenant_id");
    std::map<std::string, std::int64_t> counts;
    while (rows.step()) counts[rows.text("tenant_id")] = rows.integer("open_count");
    return counts;
}

}  // namespace meridel::platform::billing
