/*
 * Reads and writes the operators table over a connection the caller supplies. The lookup and the
 * insert share one record type, and the creation time is written but not read back.
 */
#include "billing/billing_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {

bool any_operator(const Connection& connection) {
    // One row settles the question, so the query stops at the first.
    return connection.prepare("SELECT 1 FROM operators LIMIT 1").step();
}

std::optional<OperatorRecord> find_operator_by_email(const Connection& connection,
                                                     const std::string& email) {
    return first_row(
        connection, "SELECT id, email, name, password_hash FROM operators WHERE email = ?",
        [](const Statement& row) {
            return OperatorRecord{row.text("id"), row.text("email"), row.text("name"),
                                  row.text("password_hash")};
        },
        email);
}

// The caller brings the id, the finished password hash and the time; nothing is generated or
// hashed here.
void insert_operator(const Connection& connection, const OperatorRecord& record, std::int64_t now) {
    run(connection,
        "INSERT INTO operators (id, email, name, password_hash, created_at) "
        "VALUES (?, ?, ?, ?, ?)",
        record.id, record.email, record.name, record.password_hash, now);
}

}  // namespace meridel::platform::billing
