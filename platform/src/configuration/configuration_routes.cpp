#include "configuration/configuration_routes.hpp"

#include "http/json_fields.hpp"

namespace meridel::platform::configuration {

void register_routes(Router& router, Services& services) {
    router.sealed_get(service_path(kConfigurationPrefix, "products"), [&services](const Call&) {
        auto products = services.db.with([](const Connection& c) {
            auto rows = c.prepare("SELECT record FROM products ORDER BY position");
            auto list = nlohmann::json::array();
            while (rows.step()) {
                if (auto record = parse_json(rows.text(0))) list.push_back(std::move(*record));
            }
            return list;
        });
        return Reply::ok({{"products", std::move(products)}});
    });
}

}  // namespace meridel::platform::configuration
