/*
 * Stores operator accounts and looks them up by email. Addresses are lower-cased both when written
 * and when searched, so letter case does not matter at lookup.
 */
#include "billing/operators.hpp"

#include "core/text.hpp"

namespace meridel::platform {

bool any_operator(const Connection& connection) {
    // A step that yields a row is the whole answer; LIMIT 1 spares reading further accounts.
    return connection.prepare("SELECT 1 FROM operators LIMIT 1").step();
}

std::optional<OperatorRecord> find_operator_by_email(const Connection& connection,
                                                     const std::string& email) {
    auto row =
        connection.prepare("SELECT id, email, name, password_hash FROM operators WHERE email = ?");
    row.bind(1, lower_case(trimmed(email)));
    if (!row.step()) return std::nullopt;
    // Columns are read by index, so the SELECT list and the fields of `OperatorRecord` must keep
    // the same order.
    return OperatorRecord{row.text(0), row.text(1), row.text(2), row.text(3)};
}

void create_operator(const Connection& connection, const OperatorRecord& record,
                     const Clock& clock) {
    connection
        .prepare(
            "INSERT INTO operators (id, email, name, password_hash, created_at) "
            "VALUES (?, ?, ?, ?, ?)")
        .bind(1, record.id)
        .bind(2, lower_case(record.email))
        .bind(3, record.name)
        .bind(4, record.password_hash)
        .bind(5, clock.now())
        .run();
}

}  // namespace meridel::platform
