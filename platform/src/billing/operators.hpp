/*
 * Declares the operator account record and the calls that test for, find and create accounts, all
 * on a connection the caller supplies.
 */
#pragma once

#include <optional>
#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform {

struct OperatorRecord {
    std::string id;
    std::string email;
    std::string name;
    // Holds a hash, not the password itself; keep it out of answers and logs.
    std::string password_hash;
};

bool any_operator(const Connection& connection);
std::optional<OperatorRecord> find_operator_by_email(const Connection& connection,
                                                     const std::string& email);
void create_operator(const Connection& connection, const OperatorRecord& record,
                     const Clock& clock);

}  // namespace meridel::platform
