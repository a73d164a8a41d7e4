/*
 * Stores outgoing mail, optionally shows it, and lists it back as JSON. Addresses are put in lower
 * case both when stored and when looked up, so the two match whatever case the caller used.
 */
#include "outbox/outbox.hpp"

#include "core/text.hpp"
#include "outbox/outbox_store.hpp"

namespace meridel::platform::outbox {

void Outbox::send(const Connection& connection, const Mail& mail) const {
    // The id of 0 is a placeholder that insert_mail() does not write.
    insert_mail(connection, {0, lower_case(mail.to), mail.subject, mail.body, clock_.now()});
    if (show_) show_(mail);
}

void Outbox::purge() const {
    db_.with([&](const Connection& connection) {
        purge_mail(connection, clock_.now() - kMailKeptSeconds);
    });
}

nlohmann::json Outbox::list(const std::string& to) const {
    const auto now = clock_.now();
    const auto stored = db_.with([&](const Connection& connection) {
        // Purging first, with the same instant, keeps expired mail out of the list even when the
        // periodic purge has not run.
        purge_mail(connection, now - kMailKeptSeconds);
        return mail_to(connection, lower_case(to));
    });
    auto messages = nlohmann::json::array();
    for (const auto& mail : stored) {
        messages.push_back({{"id", mail.id},
                            {"to", mail.recipient},
                            {"subject", mail.subject},
                            {"body", mail.body},
                            {"created_at", mail.created_at}});
    }
    return messages;
}

}  // namespace meridel::platform::outbox
