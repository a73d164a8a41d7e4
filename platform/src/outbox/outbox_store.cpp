/*
 * Holds the SQL for the outbox table: adding a mail, reading mail back in id order and deleting by
 * age.
 */
#include "outbox/outbox_store.hpp"

namespace meridel::platform::outbox {

void insert_mail(const Connection& connection, const StoredMail& mail) {
    connection
        .prepare("INSERT INTO outbox (recipient, subject, body, created_at) VALUES (?, ?, ?, ?)")
        .bind(1, mail.recipient)
        .bind(2, mail.subject)
        .bind(3, mail.body)
        .bind(4, mail.created_at)
        .run();
}

std::vector<StoredMail> mail_to(const Connection& connection, const std::string& recipient) {
    // The numbered parameter appears twice but is bound once; an empty value makes the first
    // condition true for every row.
    auto row = connection.prepare(
        "SELECT id, recipient, subject, body, created_at FROM outbox "
        "WHERE ?1 = '' OR recipient = ?1 ORDER BY id");
    row.bind(1, recipient);
    std::vector<StoredMail> mail;
    while (row.step()) {
        mail.push_back({row.integer("id"), row.text("recipient"), row.text("subject"),
                        row.text("body"), row.integer("created_at")});
    }
    return mail;
}

void purge_mail(const Connection& connection, std::int64_t before) {
    // The bound is inclusive: with a week's retention, mail exactly 604800 seconds old is deleted.
    connection.prepare("DELETE FROM outbox WHERE created_at <= ?").bind(1, before).run();
}

}  // namespace meridel::platform::outbox
