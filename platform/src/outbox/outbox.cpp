#include "outbox/outbox.hpp"

#include "core/text.hpp"

namespace meridel::platform {

void Outbox::send(const Connection& connection, const Mail& mail) const {
    connection
        .prepare("INSERT INTO outbox (recipient, subject, body, created_at) VALUES (?, ?, ?, ?)")
        .bind(1, lower_case(mail.to))
        .bind(2, mail.subject)
        .bind(3, mail.body)
        .bind(4, clock_.now())
        .run();
    if (show_) show_(mail);
}

nlohmann::json Outbox::list(const std::string& to) const {
    return db_.with([&](const Connection& connection) {
        auto statement = connection.prepare(
            "SELECT id, recipient, subject, body, created_at FROM outbox "
            "WHERE ?1 = '' OR recipient = ?1 ORDER BY id");
        statement.bind(1, lower_case(to));
        auto messages = nlohmann::json::array();
        while (statement.step()) {
            messages.push_back({{"id", statement.integer(0)},
                                {"to", statement.text(1)},
                                {"subject", statement.text(2)},
                                {"body", statement.text(3)},
                                {"created_at", statement.integer(4)}});
        }
        return messages;
    });
}

}  // namespace meridel::platform
