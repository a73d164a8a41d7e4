/*
 * Opens support tickets and lists them for the party they belong to. create_ticket checks that the
 * form matches the session's party and tenant, fills in defaults and validates the fields; one
 * transaction then counts recent tickets, inserts the row and hands two mails to the outbox, so a
 * ticket over the daily limit leaves neither row nor mail. A new ticket and a listed one share the
 * JSON shape of ticket_answer. record_ticket_history skips these checks and inserts finished rows.
 */
#include "billing/tickets_logic.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "billing/calendar.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "identity/accounts.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::billing {
namespace {

constexpr std::array<std::string_view, 4> kCategories = {"general", "billing", "technical",
                                                         "grievance"};
constexpr std::array<std::string_view, 4> kPriorities = {"low", "normal", "high", "urgent"};

// Matches the whole text exactly, case included: "Billing" is not "billing".
template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& values, std::string_view value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// A mail subject is one line, whatever the ticket's subject holds.
std::string one_line(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// The subject is flattened so that a line break in it cannot pass for another field of the
// summary; the message comes last and keeps its own breaks.
std::string ticket_summary(const TicketRow& ticket) {
    return "Ticket: " + ticket.id + "\nCategory: " + ticket.category +
           "\nPriority: " + ticket.priority + "\nSubject: " + one_line(ticket.subject) + "\n\n" +
           ticket.message + "\n";
}

}  // namespace

nlohmann::json ticket_answer(const TicketRow& ticket) {
    return {{"id", ticket.id},
            {"party_id", ticket.party_id},
            {"tenant_id", ticket.tenant_id},
            {"email", ticket.email},
            {"subject", ticket.subject},
            {"category", ticket.category},
            {"message", ticket.message},
            {"priority", ticket.priority},
            {"status", ticket.status},
            {"created_at", utc_timestamp(ticket.created_at)},
            {"updated_at", utc_timestamp(ticket.updated_at)}};
}

Reply create_ticket(const Services& services, const std::string& session_party, TicketForm form) {
    if (form.party_id != session_party) return Reply::error(403, "forbidden");
    const auto party = identity::party_by_id(services.db, session_party);
    // An unknown party and a tenant mismatch get the same answer, so the reply does not tell which
    // it was.
    if (!party || party->tenant_id != form.tenant_id) return Reply::error(403, "forbidden");

    // Defaults go in before validation because one_of would refuse an empty category or priority.
    if (form.category.empty()) form.category = "general";
    if (form.priority.empty()) form.priority = "normal";
    // Trimming serves only the blank test for subject and message, which are stored as sent. An
    // empty address passes here and is replaced by the party's own below.
    if (trimmed(form.subject).empty() || trimmed(form.message).empty() ||
        !one_of(kCategories, form.category) || !one_of(kPriorities, form.priority) ||
        (!form.email.empty() && !is_email(trimmed(form.email)))) {
        return Reply::refusal("invalid_ticket");
    }
    // size() counts bytes, so 150 two-byte letters already fill the subject's 300. Surrounding
    // spaces count too.
    if (form.subject.size() > kTicketSubjectBytes || form.message.size() > kTicketMessageBytes) {
        return Reply::refusal("ticket_too_long");
    }

    // One clock reading serves both timestamps and the limit's window, so a new ticket has equal
    // creation and update times.
    const std::int64_t now = services.clock.now();
    TicketRow ticket{random_id("ticket-"),
                     party->id,
                     party->tenant_id,
                     form.email.empty() ? party->email : trimmed(form.email),
                     form.subject,
                     form.category,
                     form.message,
                     form.priority,
                     "open",
                     now,
                     now};
    // The window is the 24 hours before `now`, not a calendar day. With 19 tickets in it this one
    // is filed as the twentieth; with 20 the callback returns false before anything is written.
    const bool filed = services.db.transaction([&](const Connection& c) {
        // Counted in the same unit of work as the insert, so tickets racing in cannot pass it.
        if (tickets_opened_after(c, party->id, now - 24 * 60 * 60) >= kTicketsPerDay) return false;
        insert_ticket(c, ticket);
        // The confirmation goes to the party's own address, never to one taken from the request,
        // so a ticket cannot be used to mail anyone else.
        services.outbox.send(
            c, {party->email, "We received your ticket: " + one_line(ticket.subject),
                "Thank you for contacting Ostrel support. Our team replies from " +
                    std::string(kSupportContactEmail) + ".\n\n" + ticket_summary(ticket)});
        // The contact address from the form appears only in the body, where support can read it;
        // the recipient is fixed.
        services.outbox.send(
            c, {kSupportContactEmail,
                "New ticket from " + party->org_name + ": " + one_line(ticket.subject),
                "From: " + ticket.email + " (" + party->org_name + ")\n" + ticket_summary(ticket)});
        return true;
    });
    if (!filed) return Reply::refusal("too_many_tickets");
    return Reply::ok({{"ticket", ticket_answer(ticket)}});
}

Reply party_tickets(const Services& services, const std::string& session_party,
                    const std::string& party_id, const Page& page) {
    if (session_party != party_id) return Reply::error(403, "forbidden");
    // Reads all of the party's tickets; the page is taken from that list afterwards.
    const auto tickets =
        services.db.with([&](const Connection& c) { return tickets_of_party(c, party_id); });
    return Reply::ok(paged(tickets, page, "tickets", ticket_answer));
}

// One transaction covers the whole list, so a failing insert does not leave half a history. The
// daily limit is not applied here, but rows dated within the last 24 hours still count towards it
// in create_ticket.
void record_ticket_history(const Services& services, const std::vector<TicketRow>& tickets) {
    services.db.transaction([&](const Connection& c) {
        for (const auto& ticket : tickets) insert_ticket(c, ticket);
        return Done{};
    });
}

}  // namespace meridel::platform::billing
