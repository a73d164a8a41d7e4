/*
 * Declares the operator record and its table access; each function works on the caller's
 * connection, so the caller decides which transaction it belongs to.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::billing {

struct OperatorRecord {
    std::string id;
    std::string email;
    std::string name;
    // Holds the hash, never the plain password.
    std::string password_hash;
};

bool any_operator(const Connection& connection);
std::optional<OperatorRecord> find_operator_by_email(const Connection& connection,
                                                     const std::string& email);
void insert_operator(const Connection& connection, const OperatorRecord& record, std::int64_t now);

}  // namespace meridel::platform::billing
