#include "configuration/configuration_store.hpp"

namespace meridel::platform::configuration {

std::vector<std::string> product_records(const Connection& connection) {
    auto row = connection.prepare("SELECT record FROM products ORDER BY position");
    std::vector<std::string> records;
    while (row.step()) records.push_back(row.text("record"));
    return records;
}

}  // namespace meridel::platform::configuration
