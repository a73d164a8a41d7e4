/*
 * Copies the product catalogue embedded in the program into the database, each product as its own
 * JSON text under its id, and serves the stored records as a list.
 */
#include "configuration/configuration_logic.hpp"

#include "configuration/configuration_store.hpp"
#include "http/json_fields.hpp"

namespace meridel::platform::configuration {

Reply product_list(const Services& services) {
    const auto records = services.db.with([](const Connection& c) { return product_records(c); });
    auto products = nlohmann::json::array();
    for (const auto& record : records) {
        // A record that does not parse is left out, and the others are still listed.
        if (auto parsed = parse_json(record)) products.push_back(std::move(*parsed));
    }
    return Reply::ok({{"products", std::move(products)}});
}

void publish_sellable_catalogue(Database& db) {
    std::vector<ProductRecordRow> rows;
    // Parsing finishes before the transaction starts, so malformed text or a missing productId
    // throws while the stored records are still untouched.
    for (const auto& record : nlohmann::json::parse(embedded_sellable_catalogue_json())) {
        rows.push_back({record.at("productId").get<std::string>(), record.dump()});
    }
    db.transaction([&](const Connection& c) {
        replace_product_records(c, rows);
        return Done{};
    });
}

}  // namespace meridel::platform::configuration
