#include "billing/billing_store.hpp"

namespace meridel::platform::billing {

bool any_operator(const Connection& connection) {
    return connection.prepare("SELECT 1 FROM operators LIMIT 1").step();
}

std::optional<OperatorRecord> find_operator_by_email(const Connection& connection,
                                                     const std::string& email) {
    auto row =
        connection.prepare("SELECT id, email, name, password_hash FROM operators WHERE email = ?");
    row.bind(1, email);
    if (!row.step()) return std::nullopt;
    return OperatorRecord{row.text("id"), row.text("email"), row.text("name"),
                          row.text("password_hash")};
}

void insert_operator(const Connection& connection, const OperatorRecord& record,
                     std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO operators (id, email, name, password_hash, created_at) "
            "VALUES (?, ?, ?, ?, ?)")
        .bind(1, record.id)
        .bind(2, record.email)
        .bind(3, record.name)
        .bind(4, record.password_hash)
        .bind(5, now)
        .run();
}

}  // namespace meridel::platform::billing
