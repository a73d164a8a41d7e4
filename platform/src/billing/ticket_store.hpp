#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::billing {

struct TicketRow {
    std::string id;
    std::string party_id;
    std::string tenant_id;
    std::string email;
    std::string subject;
    std::string category;
    std::string message;
    std::string priority;
    std::string status = "open";
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;
};

void insert_ticket(const Connection& connection, const TicketRow& ticket);

/// The party's tickets, newest first.
std::vector<TicketRow> tickets_of_party(const Connection& connection, const std::string& party_id);

/// How many tickets the party opened after `after`.
std::int64_t tickets_opened_after(const Connection& connection, const std::string& party_id,
                                  std::int64_t after);

/// The tickets from `offset` on (at most `limit` of them), newest first.
std::vector<TicketRow> tickets_page(const Connection& connection, std::int64_t offset,
                                    std::int64_t limit);
/// How many tickets there are.
std::int64_t count_tickets(const Connection& connection);

/// Per organisation of one page of the client listing (`kClientPageTenants`), its tickets still
/// being worked on ("open" or "acknowledged").
std::map<std::string, std::int64_t> open_tickets_of_clients_page(const Connection& connection,
                                                                 std::int64_t offset,
                                                                 std::int64_t limit);

}  // namespace meridel::platform::billing
