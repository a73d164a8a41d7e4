#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "billing/paging.hpp"
#include "billing/ticket_store.hpp"
#include "core/deployment_profile.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// The mailbox the operator answers tickets from (the deployment setting
/// `supportContactEmail`); every new ticket is relayed to it.
inline constexpr const char* kSupportContactEmail = deployment::kSupportContactEmail;

struct TicketForm {
    std::string party_id;
    std::string tenant_id;
    std::string email;
    std::string subject;
    /// Empty gives "general".
    std::string category;
    std::string message;
    /// Empty gives "normal".
    std::string priority;
};

nlohmann::json ticket_answer(const TicketRow& ticket);

/// Opens a ticket for the session's own party, confirms it by mail to the party's own address
/// and relays it to the support mailbox. Refusal "invalid_ticket" for a blank subject or message
/// or an unknown category or priority or a contact address that is no address.
Reply create_ticket(const Services& services, const std::string& session_party, TicketForm form);

/// Records tickets as they stood at past moments, statuses and dates as given, with no mail: the
/// history of a demonstration organisation, which never went through the support desk.
void record_ticket_history(const Services& services, const std::vector<TicketRow>& tickets);

/// A party opens at most this many tickets a day: enough for any real need, and no way to flood
/// the operator's queue and mailbox.
inline constexpr std::int64_t kTicketsPerDay = 20;
/// Longest subject and message, in bytes.
inline constexpr std::size_t kTicketSubjectBytes = 300;
inline constexpr std::size_t kTicketMessageBytes = 20000;

/// The tickets of `party_id`, for that party's own session only.
Reply party_tickets(const Services& services, const std::string& session_party,
                    const std::string& party_id, const Page& page);

}  // namespace meridel::platform::billing
