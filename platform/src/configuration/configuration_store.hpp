#pragma once

#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::configuration {

/// The stored product records (JSON texts), in their listed order.
std::vector<std::string> product_records(const Connection& connection);

}  // namespace meridel::platform::configuration
