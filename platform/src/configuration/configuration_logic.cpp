#include "configuration/configuration_logic.hpp"

#include "configuration/configuration_store.hpp"
#include "http/json_fields.hpp"

namespace meridel::platform::configuration {

Reply product_list(const Services& services) {
    const auto records = services.db.with([](const Connection& c) { return product_records(c); });
    auto products = nlohmann::json::array();
    for (const auto& record : records) {
        if (auto parsed = parse_json(record)) products.push_back(std::move(*parsed));
    }
    return Reply::ok({{"products", std::move(products)}});
}

}  // namespace meridel::platform::configuration
