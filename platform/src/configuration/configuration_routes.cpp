/*
 * Binds the products path to `product_list`; the handler keeps only a reference, so `services`
 * must outlive the registered route.
 */
#include "configuration/configuration_routes.hpp"

#include "configuration/configuration_logic.hpp"

namespace meridel::platform::configuration {

void register_routes(Router& router, Services& services) {
    router.sealed_get(service_path(kConfigurationPrefix, "products"),
                      [&services](const Call&) { return product_list(services); });
}

}  // namespace meridel::platform::configuration
