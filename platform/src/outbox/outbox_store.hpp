/*
 * Declares the outbox row and the functions that write, read and delete it, each on a connection
 * the caller supplies.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::outbox {

struct StoredMail {
    // Filled when a row is read; ignored on insert.
    std::int64_t id = 0;
    std::string recipient;
    std::string subject;
    std::string body;
    std::int64_t created_at = 0;
};

void insert_mail(const Connection& connection, const StoredMail& mail);
/// Mail to `recipient` (all when empty), oldest first.
std::vector<StoredMail> mail_to(const Connection& connection, const std::string& recipient);
void purge_mail(const Connection& connection, std::int64_t before);

}  // namespace meridel::platform::outbox
