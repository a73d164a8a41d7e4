#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::billing {

/// The answer kept for the party's checkout intent `key`, if that intent placed an order.
std::optional<std::string> checkout_answer(const Connection& connection,
                                           const std::string& party_id, const std::string& key);

/// Keeps the answer of the order that intent `key` placed.
void keep_checkout_answer(const Connection& connection, const std::string& party_id,
                          const std::string& key, const std::string& order_id,
                          const std::string& answer, std::int64_t now);

}  // namespace meridel::platform::billing
