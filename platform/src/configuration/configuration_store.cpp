/*
 * Reads and rewrites the products table as one ordered list, whose order the position column
 * carries from writer to reader.
 */
#include "configuration/configuration_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::configuration {

std::vector<std::string> product_records(const Connection& connection) {
    auto row = connection.prepare("SELECT record FROM products ORDER BY position");
    std::vector<std::string> records;
    while (row.step()) records.push_back(row.text("record"));
    return records;
}

void replace_product_records(const Connection& connection,
                             const std::vector<ProductRecordRow>& records) {
    // The old rows go first so that positions can restart at 0; an empty `records` therefore
    // leaves the table empty.
    run(connection, "DELETE FROM products");
    std::int64_t position = 0;
    for (const auto& row : records) {
        run(connection, "INSERT INTO products (position, id, record) VALUES (?, ?, ?)", position++,
            row.id, row.record);
    }
}

}  // namespace meridel::platform::configuration
