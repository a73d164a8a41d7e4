#pragma once

#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::configuration {

/// The stored product records (JSON texts), in their listed order.
std::vector<std::string> product_records(const Connection& connection);

struct ProductRecordRow {
    std::string id;
    std::string record;
};

/// Makes `records` the whole list, in their order.
void replace_product_records(const Connection& connection,
                             const std::vector<ProductRecordRow>& records);

}  // namespace meridel::platform::configuration
